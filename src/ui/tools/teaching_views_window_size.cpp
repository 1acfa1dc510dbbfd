// The tool window's size: the compact arrangement for small screens, the size that its contents
// want, and keeping on the screen as the legend and the plot come and go.
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/tools/panel_part_view.h"
#include "ui/tools/teaching_views_window.h"

namespace telvor {

// The boxes in rows of `columns`, the legend under them.
void TeachingViewsWindow::arrangeCompared(int columns) {
    for (std::size_t i = 0; i < compared_.size(); ++i) {
        QCheckBox* box = compared_[i].second;
        comparedGrid_->removeWidget(box);
        comparedGrid_->addWidget(box, static_cast<int>(i) / columns, static_cast<int>(i) % columns);
    }
    comparedGrid_->removeWidget(legend_);
    const int rows = (static_cast<int>(compared_.size()) + columns - 1) / columns;
    comparedGrid_->addWidget(legend_, rows, 0, 1, columns);
}

void TeachingViewsWindow::setCompact(bool compact) {
    compact_ = compact;
    arrangeCompared(compact ? 1 : 2);
    for (QSlider* slider : findChildren<QSlider*>()) {
        slider->setMinimumWidth(compact ? kCompactSliderWidth : kSliderWidth);
    }
    legend_->setSmallest(compact);
    plot_->setSmallest(compact);
    settleLayouts();
    resize(wantedSize());
}

// The layouts follow their contents when the event loop comes to it, a hidden window's only when
// asked: the window's size is wanted now, after a change.
void TeachingViewsWindow::settleLayouts() {
    for (QGroupBox* group : findChildren<QGroupBox*>()) {
        group->layout()->activate();
    }
    groups_->activate();
    // The scroll area fits its contents to them at its next event too; where they scroll, the
    // parts that came would be squeezed until then.
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(scroll_, &request);
}

// The groups at their full height, the button under them, and the margins around them. At the
// smallest size, which is for screens where the window may not fit, with room for a scroll bar.
QSize TeachingViewsWindow::wantedSize() const {
    const QSize groups = contents_->sizeHint();
    const QSize buttons = buttons_->sizeHint();
    const QMargins margins = layout()->contentsMargins();
    const int scrollBar = compact_ ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    return QSize(
        std::max(groups.width() + scrollBar, buttons.width()) + margins.left() + margins.right(),
        groups.height() + layout()->spacing() + buttons.height() + margins.top() +
            margins.bottom());
}

QSize TeachingViewsWindow::sizeHint() const {
    return wantedSize();
}

// No higher than the screen: where it would reach below it, the window moves up, and where it
// is higher than the whole screen the groups scroll (beside a scroll bar, which widens it unless
// it kept room for one).
void TeachingViewsWindow::fitToContents() {
    QSize size = wantedSize();
    const QRect screen = this->screen()->availableGeometry();
    const int frame = frameGeometry().height() - geometry().height();
    if (size.height() + frame > screen.height()) {
        size.setHeight(screen.height() - frame);
        if (!compact_) {
            size.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        }
    }
    resize(size);
    const QRect placed = frameGeometry();
    const QSize framed = size + (placed.size() - geometry().size());
    const QPoint topLeft(std::clamp(placed.left(), screen.left(),
                                    std::max(screen.left(), screen.right() + 1 - framed.width())),
                         std::clamp(placed.top(), screen.top(),
                                    std::max(screen.top(), screen.bottom() + 1 - framed.height())));
    if (topLeft != placed.topLeft()) {
        move(topLeft);
    }
}

}  // namespace telvor
