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

// A place where the tool window covers none of the main window, beside it on the screen: at its
// own size if there is room, else at its smallest useful size (`compact`), else with the main
// window moved sideways just far enough. Where the screen is too small even for that, the tool
// window goes at its smallest size beside the drawing area `area`, over the controls right of
// it, so that the picture stays in sight.
ToolPlacement PlaceToolWindow(const QRect& screen, const QRect& main, const QRect& area, QSize size,
                              QSize compact);

}  // namespace telvor
