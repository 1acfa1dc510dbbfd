/*
 * Paints a checked tool button as a sunken, dithered panel with its label shifted; an unchecked
 * one is left to QToolButton.
 */
#include "ui/speed_button.h"

#include <qdrawutil.h>
#include <QPainter>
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
    // The pattern leaves gaps, so the button colour has to be filled in first.
    painter.fillRect(rect(), QBrush(colors.light().color(), Qt::Dense4Pattern));
    qDrawWinPanel(&painter, rect(), colors, /*sunken=*/true);

    QStyleOptionToolButton label;
    initStyleOption(&label);
    // Shrunk to clear the border, then moved so that the label looks pressed.
    label.rect = rect()
                     .adjusted(kPanelWidth, kPanelWidth, -kPanelWidth, -kPanelWidth)
                     .translated(kPressDepth, kPressDepth);
    style()->drawControl(QStyle::CE_ToolButtonLabel, &label, &painter, this);
}

}  // namespace telvor
