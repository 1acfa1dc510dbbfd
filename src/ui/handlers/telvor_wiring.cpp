// The one way the controls' and menus' signals reach the handlers: bind, which runs the handler
// through runHandler with what started it. Qt's events that are no signals (moves over the bare
// window, the fields' keys and focus, drops, closing) come in through telvor_events.cpp.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QScreen>
#include <functional>
#include <type_traits>

#include "constructions/catalog.h"
#include "ui/area/image_view.h"
#include "ui/form/telvor.h"
#include "ui/menus/main_menu.h"
#include "ui/tools/points_window.h"
#include "ui/tools/teaching_views_window.h"
#include "ui/work/work.h"

namespace telvor {

// The handler is a method of the window or a function; it takes the signal's arguments, or none.
template <typename Sender, typename Signal, typename Handler>
void TTelvor::bind(Sender* sender, Signal signal, Trigger trigger, Handler handler) {
    connect(sender, signal, this, [this, trigger, handler](const auto&... arguments) -> void {
        runHandler(trigger, [&] {
            if constexpr (!std::is_member_function_pointer_v<Handler>) {
                if constexpr (std::is_invocable_v<Handler, decltype(arguments)...>) {
                    handler(arguments...);
                } else {
                    handler();
                }
            } else if constexpr (std::is_invocable_v<Handler, TTelvor*, decltype(arguments)...>) {
                std::invoke(handler, this, arguments...);
            } else {
                std::invoke(handler, this);
            }
        });
    });
}

void TTelvor::connectHandlers() {
    // The bound of the window's size follows the screens.
    connect(qApp, &QGuiApplication::screenAdded, this, &TTelvor::boundSizeByScreens);
    connect(qApp, &QGuiApplication::screenRemoved, this, &TTelvor::boundSizeByScreens);

    // The handlers know three buttons; the extra buttons of some mice do nothing here.
    bind(Image, &ImageView::pressed, Trigger::User, [this](Qt::MouseButton button, QPoint at) {
        if (button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton) {
            clickdown(button, TPoint{at.x(), at.y()});
        }
    });
    // While a button is held Qt sends the area the moves from anywhere; a move off the area
    // leaves it, and a dragged point never follows the pointer off the canvas.
    bind(Image, &ImageView::moved, Trigger::Repeated, [this](QPoint at) {
        if (Image->rect().contains(at)) {
            MoveDrag(TPoint{at.x(), at.y()});
        } else {
            Move2();
        }
    });
    // Leaving the area by any route (straight onto a control, out of the window) is a move over
    // the bare window. Qt also says the pointer left when a box opens over the window; the
    // pointer has not moved then, and a redraw that failed again would open box after box: then
    // no handler runs at all, which bind cannot say.
    connect(Image, &ImageView::left, this, [this] {
        if (!modalOpen_) {
            runHandler(Trigger::Repeated, [this] { Move2(); });
        }
    });
    // What the keys did with the keyboard cursor is said once the move has been handled.
    bind(Image, &ImageView::cursorMoved, Trigger::Repeated, [this](bool paged) {
        const QPoint at = Image->keyboardCursor();
        noteStep(paged ? AreaStep::Kind::CursorPaged : AreaStep::Kind::CursorMoved,
                 TPoint{at.x(), at.y()}, Image->pagedPoint().value_or(-1));
    });
    bind(Image, &ImageView::cancelled, Trigger::User, &TTelvor::putBackDrag);
    // Moved to a screen of finer pixels, the area asks for the scene of its picture.
    connect(Image, &ImageView::sceneWanted, this, &TTelvor::drawSceneAgain, Qt::QueuedConnection);
    bind(Image, &ImageView::deleteRequested, Trigger::User, [this](QPoint at) {
        deleteNearestAt(TPoint{at.x(), at.y()});
    });

    const auto bindCurve = [&](int curveType, void (TTelvor::*handler)()) {
        bind(curveGroup_->button(curveType), &QAbstractButton::clicked, Trigger::User, handler);
    };
    bindCurve(kLagrange, &TTelvor::LagrangeClick);
    bindCurve(kNewton, &TTelvor::NewtonClick);
    bindCurve(kBezier, &TTelvor::BezierClick);
    bindCurve(kC2Spline, &TTelvor::SplajnClick);
    bindCurve(kCardinal, &TTelvor::KardinalClick);
    bindCurve(kBetaSpline, &TTelvor::BetaClick);
    bindCurve(kBSpline, &TTelvor::BsplineClick);
    bindCurve(kPiecewiseBezier, &TTelvor::CiastBKClick);
    // Toggled, not clicked: Reset's changes of these two boxes redraw as well.
    bind(LomCiara, &QCheckBox::toggled, Trigger::User, &TTelvor::Refres);
    bind(Riad, &QCheckBox::toggled, Trigger::User, &TTelvor::Refres);
    // The user's Reset is a step of the history; the program's at start is none.
    const auto resetStep = [this] {
        const WindowRecord before = work_->record();
        ResetClick();
        work_->recordStep(before);
    };
    bind(Res, &QPushButton::clicked, Trigger::User, resetStep);
    bind(Exit2, &QPushButton::clicked, Trigger::User, &TTelvor::ExitClick);

    const MainMenu& menu = *menu_;
    bind(menu.Reset1, &QAction::triggered, Trigger::User, resetStep);
    bind(menu.OpenPoints1, &QAction::triggered, Trigger::User, &TTelvor::openPoints);
    bind(menu.SavePoints1, &QAction::triggered, Trigger::User, &TTelvor::savePoints);
    bind(menu.Undo1, &QAction::triggered, Trigger::User, &TTelvor::undoStep);
    bind(menu.Redo1, &QAction::triggered, Trigger::User, &TTelvor::redoStep);
    bind(menu.SavePicture1, &QAction::triggered, Trigger::User, &TTelvor::Save);
    bind(menu.ExportPicture1, &QAction::triggered, Trigger::User, &TTelvor::exportPicture);
    bind(menu.ExportAnimation1, &QAction::triggered, Trigger::User, &TTelvor::exportAnimation);
    bind(menu.Exit1, &QAction::triggered, Trigger::User, &TTelvor::ExitClick);
    bind(menu.UcebnePohlady1, &QAction::triggered, Trigger::User, &TTelvor::PohladyClick);
    bind(menu.Body1, &QAction::triggered, Trigger::User, &TTelvor::BodyClick);
    for (const auto& [entry, code] : menu.Jazyk1) {
        bind(entry, &QAction::triggered, Trigger::User, [this, code = code] { JazykClick(code); });
    }
    bind(menu.About1, &QAction::triggered, Trigger::User, &TTelvor::aboutclick);
}

// A slider redraws at every step it is dragged, like a mouse move: an error shows once.
void TTelvor::connectViewsWindow(TeachingViewsWindow* views) {
    bind(views, &TeachingViewsWindow::viewsChanged, Trigger::User, &TTelvor::takeViews);
    bind(views, &TeachingViewsWindow::tMoved, Trigger::Repeated, &TTelvor::takeViews);
    bind(views, &TeachingViewsWindow::combScaleMoved, Trigger::Repeated, &TTelvor::takeViews);
    bind(views, &TeachingViewsWindow::fieldChosen, Trigger::Repeated, &TTelvor::slideField);
}

void TTelvor::connectPointsWindow(PointsWindow* points) {
    bind(points, &PointsWindow::pointTyped, Trigger::User, [this](int index, int x, int y) {
        typeCoordinate(index, TPoint{x, y});
    });
}

}  // namespace telvor
