// The tool window's size: the compact arrangement for small screens, the size that its contents
// want, and keeping on the screen as the legend and the plot come and go.
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "constructions/catalog.h"
#include "render/teaching/basis_plot_drawing.h"
#include "render/teaching/legend_drawing.h"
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
    layout()->unsetContentsMargins();
    for (QGroupBox* group : findChildren<QGroupBox*>()) {
        group->layout()->unsetContentsMargins();
    }
    for (QAbstractSpinBox* box : findChildren<QAbstractSpinBox*>()) {
        box->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    arrangeCompared(compact ? 1 : 2);
    for (QSlider* slider : findChildren<QSlider*>()) {
        slider->setMinimumWidth(compact ? kCompactSliderWidth : kSliderWidth);
    }
    legend_->setSmallest(compact);
    plot_->setSmallest(compact);
    settleLayouts();
    resize(wantedSize());
}

// Narrower than its smallest useful size, for a screen with less room right of the drawing area:
// less margin, shorter sliders and spin boxes, then a narrower legend and plot, each only as far
// as it serves.
void TeachingViewsWindow::narrowTo(int width) {
    constexpr int kNarrowMargin = 2;
    constexpr int kNarrowSliderWidth = 60;
    const auto excess = [this, width] {
        settleLayouts();
        return wantedSize().width() - width;
    };
    const QMargins narrow(kNarrowMargin, kNarrowMargin, kNarrowMargin, kNarrowMargin);
    layout()->setContentsMargins(narrow);
    for (QGroupBox* group : findChildren<QGroupBox*>()) {
        group->layout()->setContentsMargins(narrow);
    }
    if (excess() > 0) {
        for (QSlider* slider : findChildren<QSlider*>()) {
            slider->setMinimumWidth(kNarrowSliderWidth);
        }
    }
    if (const int more = excess(); more > 0) {
        for (QAbstractSpinBox* box : findChildren<QAbstractSpinBox*>()) {
            box->setMaximumWidth(std::max(kNarrowSliderWidth, box->sizeHint().width() - more));
        }
    }
    // The legend and the plot, shown or not, as wide as the rest leaves room for: they come
    // later, and the window is not to widen then.
    const int besideContents = wantedSize().width() - contents_->sizeHint().width();
    const QWidget* group = legend_->parentWidget();
    const int groupFrame = group->sizeHint().width() - group->layout()->sizeHint().width();
    const int partWidth = std::clamp(width - besideContents - 2 * kNarrowMargin - groupFrame,
                                     kPlotNarrowestWidth, kPlotMinWidth);
    legend_->setNarrowest(partWidth);
    plot_->setNarrowest(partWidth);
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

// How much taller it gets when the legend names every curve and the plot and the construction's
// reason show: the room to keep below it where it opens, so that it never has to move up while
// the user ticks its boxes.
int TeachingViewsWindow::growthToCome() const {
    const int spacing = std::max(0, comparedGrid_->verticalSpacing());
    const auto shown = [spacing](const QWidget* part) {
        return part->isHidden() ? 0 : part->sizeHint().height() + spacing;
    };
    const auto whole = [spacing](int height) { return height + spacing; };
    return whole(LegendHeight(Curves().size())) - shown(legend_) +
           whole(plot_->sizeHint().height()) - shown(plot_) +
           whole(constructionReason_->sizeHint().height()) - shown(constructionReason_);
}

// It grows downwards and keeps its place, so that a box is where the pointer left it: where it
// would reach below the screen, the groups scroll (beside a scroll bar, which widens it unless it
// kept room for one).
void TeachingViewsWindow::fitToContents() {
    QSize size = wantedSize();
    const QRect screen = this->screen()->availableGeometry();
    const QRect placed = frameGeometry();
    const int frame = placed.height() - geometry().height();
    const int room =
        std::max(minimumSizeHint().height(), screen.bottom() + 1 - placed.top() - frame);
    if (size.height() > room) {
        size.setHeight(room);
        if (!compact_) {
            size.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        }
    }
    resize(size);
}

}  // namespace telvor
