// The tool windows ("Ucebne pohlady", "Body"): how they are made and open, where they go, what
// they show, and the main window's keys in them.
#include "ui/tools/tool_windows.h"

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

#include "figures/animation.h"
#include "render/has_curve.h"
#include "state/editor_state.h"
#include "ui/form/window_words.h"
#include "ui/tools/points_window.h"
#include "ui/tools/teaching_views_window.h"

namespace telvor {

namespace {

// The size that a window's layout asks for, with a wrapped text as tall as it gets at that width.
QSize sizeWanted(const QWidget* window) {
    QSize size = window->sizeHint();
    if (window->hasHeightForWidth()) {
        size.setHeight(window->heightForWidth(size.width()));
    }
    return size;
}

// The keys of the main window's menus (undo, redo, open, save, ...) work in a tool window as
// well: Qt takes a window's shortcuts from the actions added to it.
void shareShortcuts(QWidget* window, const QList<QAction*>& actions) {
    for (QAction* action : actions) {
        if (action->menu() != nullptr) {
            shareShortcuts(window, action->menu()->actions());
        } else if (!action->shortcuts().isEmpty()) {
            window->addAction(action);
        }
    }
}

}  // namespace

ToolWindows::ToolWindows(QMainWindow* main, const QWidget* area,
                         std::array<const QLineEdit*, 3> fields, Connect connect)
    : main_(main), area_(area), fields_(fields), connect_(std::move(connect)) {}

// Where it covers nothing of the main window (nor of "Body"), so that the picture and the
// controls stay in sight and in reach; on a screen too small for that, over the controls, never
// over the picture.
void ToolWindows::openViews(EditorState& s) {
    if (views_ == nullptr) {
        createViewsWindow(s);
    }
    const Shape shape{[this](bool compact) { views_->setCompact(compact); },
                      [this](int width) { views_->narrowTo(width); },
                      [this] { return views_->growthToCome(); }};
    open(views_, shape, LastResort::OverControls);
}

void ToolWindows::createViewsWindow(EditorState& s) {
    views_ = new TeachingViewsWindow(main_);
    views_->setWords(WindowWords);
    const auto showFields = [this] {
        views_->showFieldTexts({fields_[0]->text(), fields_[1]->text(), fields_[2]->text()});
    };
    for (const QLineEdit* field : fields_) {
        QObject::connect(field, &QLineEdit::textChanged, views_, showFields);
    }
    showFields();
    fitTToPieces(s);
    connect_.views(views_);
    shareShortcuts(views_, main_->menuBar()->actions());
}

// As the teaching views' window is placed, beside the main window and the other tool window,
// covering neither; on a screen too small for that, over the controls as low as the screen goes,
// so that the picture stays in sight and the teaching views' boxes in reach.
void ToolWindows::openPoints(const EditorState& s) {
    if (points_ == nullptr) {
        createPointsWindow(s);
    }
    const Shape shape{[this](bool compact) { points_->setCompact(compact); },
                      [this](int width) { points_->resize(width, points_->height()); },
                      {}};
    open(points_, shape, LastResort::OverControlsLow);
}

void ToolWindows::createPointsWindow(const EditorState& s) {
    points_ = new PointsWindow(main_);
    points_->showPoints(ControlPoints(s));
    connect_.points(points_);
    shareShortcuts(points_, main_->menuBar()->actions());
}

ViewSettings ToolWindows::views() const {
    return views_->views();
}

int ToolWindows::frameDelay() const {
    return views_ != nullptr ? FrameDelayAtSpeed(views_->stepsPerSecond()) : kFrameDelay;
}

TeachingPanel* ToolWindows::panelToFill() {
    return views_ != nullptr && views_->isVisible() ? &panel_ : nullptr;
}

void ToolWindows::showPanel() {
    if (views_ != nullptr && views_->isVisible()) {
        views_->showPanel(panel_);
    }
}

void ToolWindows::fitTToPieces(EditorState& s) {
    if (views_ != nullptr) {
        views_->showT(s.Views.hundredths,
                      HasCurve(s) ? std::optional<int>(s.SegmentCount) : std::nullopt);
        s.Views.hundredths = views_->views().hundredths;
    }
}

void ToolWindows::showPoints(const EditorState& s) {
    if (points_ != nullptr) {
        points_->showPoints(ControlPoints(s));
    }
}

// Placed only when it opens: where the user moves an open tool window, it stays. It goes at its
// own size or its smallest useful size, whichever placeBeside finds room for.
void ToolWindows::open(QWidget* window, const Shape& shape, LastResort lastResort) {
    if (!window->isVisible()) {
        shape.setCompact(false);
        const QSize size = sizeWanted(window);
        shape.setCompact(true);
        const QSize compact = sizeWanted(window);
        const ToolPlacement place = placeBeside(window, size, compact, lastResort);
        shape.setCompact(place.compact);
        const QSize frame = main_->frameGeometry().size() - main_->geometry().size();
        if (place.tool.width() < compact.width() + frame.width()) {
            shape.narrowTo(place.tool.width() - frame.width());
        }
        window->move(keepingRoomBelow(place.tool, shape.growthToCome ? shape.growthToCome() : 0));
    }
    window->show();
    window->raise();
    window->activateWindow();
}

// The window's place moved up as far as it takes for it to grow by `growth` on the screen, as far
// as the screen's top: then it need not move when it grows.
QPoint ToolWindows::keepingRoomBelow(const QRect& tool, int growth) const {
    const QRect screen = main_->screen()->availableGeometry();
    const int lowest = screen.bottom() + 1 - tool.height() - growth;
    return QPoint(tool.left(), std::max(screen.top(), std::min(tool.top(), lowest)));
}

// Beside the main window and the other tool window when that is open, covering neither; where
// there is room only with the windows moved sideways, they move together (see PlaceToolWindow).
// The sizes are of the tool window's contents; its frame, which it gets when it is shown, is
// taken to be the main window's.
ToolPlacement ToolWindows::placeBeside(const QWidget* tool, QSize size, QSize compact,
                                       LastResort lastResort) {
    const QSize frame = main_->frameGeometry().size() - main_->geometry().size();
    QRect taken = main_->frameGeometry();
    std::vector<QWidget*> others;
    for (QWidget* other : {static_cast<QWidget*>(views_), static_cast<QWidget*>(points_)}) {
        if (other != nullptr && other != tool && other->isVisible()) {
            taken |= other->frameGeometry();
            others.push_back(other);
        }
    }
    const QRect area(area_->mapToGlobal(QPoint(0, 0)), area_->size());
    const QRect screen = main_->screen()->availableGeometry();
    // Where even its smallest size is higher than the screen, its contents scroll: it is as high
    // as the screen, and has room beside the main window as well as a shorter one.
    compact.setHeight(std::min(compact.height(), screen.height() - frame.height()));
    const ToolPlacement place =
        PlaceToolWindow(screen, taken, area, size + frame, compact + frame, lastResort);
    const QPoint shift = place.mainTopLeft - taken.topLeft();
    if (!shift.isNull()) {
        main_->move(main_->pos() + shift);
        for (QWidget* other : others) {
            other->move(other->pos() + shift);
        }
    }
    return place;
}

}  // namespace telvor
