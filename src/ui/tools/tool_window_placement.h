#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace telvor {

// Where a tool window goes beside the main window, in screen coordinates of window frames.
struct ToolPlacement {
    QRect tool;          // the tool window's frame
    QPoint mainTopLeft;  // where the main window's frame goes: moved only to make room
    bool compact;        // the tool window at its smallest useful size
};

// Where a tool window goes on a screen too small to hold it beside the main window: at its
// smallest size over the controls right of the drawing area (never over the picture), with its
// top at the drawing area's top, or with its bottom at the screen's bottom, so that the top of a
// tool window already there (the teaching views' boxes) stays in reach.
enum class LastResort { OverControls, OverControlsLow };

// A place where the tool window covers none of the main window, beside it on the screen: at its
// own size if there is room, else at its smallest useful size (`compact`), else with the main
// window moved sideways just far enough. Where the screen is too small even for that, the tool
// window goes right of the drawing area `area`, as `lastResort` says, the main window moving
// left where the screen's edge would push the tool window over the area; where that is not
// enough, the tool window is narrower than `compact` (less than half as wide it is not: it then
// goes over the right of the picture). (`main` may stand for
// the main window together with other windows beside it, which then move with it.)
ToolPlacement PlaceToolWindow(const QRect& screen, const QRect& main, const QRect& area, QSize size,
                              QSize compact, LastResort lastResort = LastResort::OverControls);

}  // namespace telvor
