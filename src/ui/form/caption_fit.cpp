#include "ui/form/caption_fit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QStyleOptionButton>

#include "ui/form/speed_button.h"

namespace telvor {
namespace {

constexpr int kSmallestPixelSize = 8;

QRect captionRoom(const QWidget* control, const QFont& font) {
    QStyle* style = control->style();
    if (qobject_cast<const SpeedButton*>(control)) {
        // Inside the panel of a button that is down, whose caption is pressed in (right and
        // down): what fits there fits a button that is up.
        const int margin = SpeedButton::kPanelWidth + SpeedButton::kPressDepth;
        return control->rect().adjusted(margin, margin, -margin, -margin);
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.fontMetrics = QFontMetrics(font);
        option.text = button->text();
        const bool isCheckBox = qobject_cast<const QCheckBox*>(control) != nullptr;
        return style->subElementRect(
            isCheckBox ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option,
            control);
    }
    return control->contentsRect();
}

// The caption as drawn: the '&' that marks a mnemonic draws no ink, and "&&" draws one '&'.
QString drawnCaption(const QString& caption) {
    QString drawn;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;
        }
        drawn += caption[i];
    }
    return drawn;
}

bool fits(const QWidget* control, const QFont& font) {
    const QRect room = captionRoom(control, font);
    const QRect ink =
        QFontMetrics(font).tightBoundingRect(drawnCaption(control->property("text").toString()));
    return ink.width() + 2 <= room.width() && ink.height() <= room.height();
}

}  // namespace

void FitCaption(QWidget* control, QFont font) {
    while (!fits(control, font) && font.pixelSize() > kSmallestPixelSize) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    if (control->font() != font) {
        control->setFont(font);
    }
}

}  // namespace telvor
