// The tool windows ("Ucebne pohlady", "Body"): how they open, where they go, and the main
// window's keys in them.
#include <QAction>
#include <QMenu>
#include <QScreen>

#include "ui/area/image_view.h"
#include "ui/form/telvor.h"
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

}  // namespace

// Placed only when it opens: where the user moves an open tool window, it stays. It goes at its
// own size or its smallest useful size, whichever placeBeside finds room for.
void TTelvor::openToolWindow(QWidget* window, const std::function<void(bool)>& setCompact,
                             LastResort lastResort) {
    if (!window->isVisible()) {
        setCompact(false);
        const QSize size = sizeWanted(window);
        setCompact(true);
        const QSize compact = sizeWanted(window);
        const ToolPlacement place = placeBeside(window, size, compact, lastResort);
        setCompact(place.compact);
        window->move(place.tool.topLeft());
    }
    window->show();
    window->raise();
    window->activateWindow();
}

// Beside the main window and the other tool window when that is open, covering neither; where
// there is room only with the windows moved sideways, they move together (see PlaceToolWindow).
// The sizes are of the tool window's contents; its frame, which it gets when it is shown, is
// taken to be the main window's.
ToolPlacement TTelvor::placeBeside(const QWidget* tool, QSize size, QSize compact,
                                   LastResort lastResort) {
    const QSize frame = frameGeometry().size() - geometry().size();
    QRect taken = frameGeometry();
    std::vector<QWidget*> others;
    for (QWidget* other :
         {static_cast<QWidget*>(viewsWindow_), static_cast<QWidget*>(pointsWindow_)}) {
        if (other != nullptr && other != tool && other->isVisible()) {
            taken |= other->frameGeometry();
            others.push_back(other);
        }
    }
    const QRect area(Image->mapToGlobal(QPoint(0, 0)), Image->size());
    const ToolPlacement place = PlaceToolWindow(screen()->availableGeometry(), taken, area,
                                                size + frame, compact + frame, lastResort);
    const QPoint shift = place.mainTopLeft - taken.topLeft();
    if (!shift.isNull()) {
        move(pos() + shift);
        for (QWidget* other : others) {
            other->move(other->pos() + shift);
        }
    }
    return place;
}

// The keys of the main window's menus (undo, redo, open, save, ...) work in a tool window as
// well: Qt takes a window's shortcuts from the actions added to it.
void TTelvor::shareShortcuts(QWidget* window, const QList<QAction*>& actions) {
    for (QAction* action : actions) {
        if (action->menu() != nullptr) {
            shareShortcuts(window, action->menu()->actions());
        } else if (!action->shortcuts().isEmpty()) {
            window->addAction(action);
        }
    }
}

}  // namespace telvor
