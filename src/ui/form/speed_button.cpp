/*
 * Paints a checked button by hand as a sunken panel and leaves an unchecked one to QToolButton.
 * Focus that arrives by Tab is handed to the checked button of the group.
 */
#include "ui/form/speed_button.h"

#include <qdrawutil.h>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStyleOptionToolButton>

namespace telvor {

void SpeedButton::paintEvent(QPaintEvent* event) {
    if (!isChecked()) {
        QToolButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QPalette& colors = palette();
    painter.fillRect(rect(), colors.button());
    // The pattern leaves gaps, through which the plain fill beneath shows.
    painter.fillRect(rect(), QBrush(colors.light().color(), Qt::Dense4Pattern));
    qDrawWinPanel(&painter, rect(), colors, /*sunken=*/true);

    QStyleOptionToolButton label;
    initStyleOption(&label);
    // Shrunk by the panel's edge, then shifted: the caption moves without changing its room's
    // size.
    label.rect = rect()
                     .adjusted(kPanelWidth, kPanelWidth, -kPanelWidth, -kPanelWidth)
                     .translated(kPressDepth, kPressDepth);
    style()->drawControl(QStyle::CE_ToolButtonLabel, &label, &painter, this);
    // The style shows the keyboard's focus on a button that is up; this one shows it alike.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void SpeedButton::focusInEvent(QFocusEvent* event) {
    QAbstractButton* down = group() != nullptr ? group()->checkedButton() : nullptr;
    const bool byTab =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    // The checked button gets the same reason and comes here too; `down != this` ends the passing
    // on there. Without a group or a checked button the focus stays.
    if (byTab && down != nullptr && down != this) {
        down->setFocus(event->reason());
        return;
    }
    QToolButton::focusInEvent(event);
}

}  // namespace telvor
