#include "ui/area/area_focus_mark.h"

#include <QPainter>
#include <QRegion>

#include "ui/area/accessibility.h"

namespace telvor {

AreaFocusMark::AreaFocusMark(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AreaFocusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // The area itself tells screen readers that it has the focus.
    HideFromScreenReaders(this);
    hide();
}

void AreaFocusMark::surround(const QRect& area) {
    const int margin = kGap + kWidth;
    setGeometry(area.adjusted(-margin, -margin, margin, margin));
    // Only the ring belongs to the widget: the picture inside it stays the area's alone.
    const QRect ring = rect();
    setMask(QRegion(ring) - QRegion(ring.adjusted(kWidth, kWidth, -kWidth, -kWidth)));
}

void AreaFocusMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Highlight));
}

}  // namespace telvor
