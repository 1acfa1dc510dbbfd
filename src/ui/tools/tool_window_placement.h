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
// smallest size, with its top at the drawing area's top, over the controls right of the area
// (the picture stays in sight), or over the left of the picture (the controls stay in reach).
enum class LastResort { OverControls, OverPicture };

// A place where the tool window covers none of the main window, beside it on the screen: at its
// own size if there is room, else at its smallest useful size (`compact`), else with the main
// window moved sideways just far enough. Where the screen is too small even for that, the tool
// window goes where `lastResort` says, by the drawing area `area`. (`main` may stand for the
// main window together with other windows beside it, which then move with it.)
ToolPlacement PlaceToolWindow(const QRect& screen, const QRect& main, const QRect& area, QSize size,
                              QSize compact, LastResort lastResort = LastResort::OverControls);

}  // namespace telvor
