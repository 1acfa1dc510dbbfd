#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolButton>

namespace telvor::test {

// Where a control draws its caption, as its style lays it out.
inline QRect captionRoom(QWidget* control) {
    QStyle* style = control->style();
    if (qobject_cast<QToolButton*>(control)) {
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, control);
        return control->rect().adjusted(frame, frame, -frame, -frame);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool isCheckBox = qobject_cast<QCheckBox*>(control) != nullptr;
        return style->subElementRect(
            isCheckBox ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option,
            control);
    }
    return control->contentsRect();
}

inline QString captionOf(const QWidget* control) {
    return control->property("text").toString();
}

// The ink of the caption, with a pixel to spare on either side, lies within the room that the
// control's style gives its caption; and the ink is no taller than that room.
inline void verifyCaptionFits(QWidget* control) {
    const QRect room = captionRoom(control);
    const QRect ink = control->fontMetrics().tightBoundingRect(captionOf(control));
    QVERIFY2(ink.width() + 2 <= room.width(),
             qPrintable(QString("\"%1\" is %2 pixels wide in %3, the room is %4")
                            .arg(captionOf(control))
                            .arg(ink.width())
                            .arg(QFontInfo(control->font()).family())
                            .arg(room.width())));
    QVERIFY2(ink.height() <= room.height(),
             qPrintable(QString("\"%1\" is %2 pixels tall, the room is %3")
                            .arg(captionOf(control))
                            .arg(ink.height())
                            .arg(room.height())));
}

}  // namespace telvor::test
