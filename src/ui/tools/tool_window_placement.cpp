#include "ui/tools/tool_window_placement.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace telvor {
namespace {

// The top that lines the tool window up with the main window, kept on the screen.
int topBeside(const QRect& screen, const QRect& main, int height) {
    return std::clamp(main.top(), screen.top(),
                      std::max(screen.top(), screen.bottom() + 1 - height));
}

// Right of the main window, else left of it, if the screen holds it there.
std::optional<QRect> besideMain(const QRect& screen, const QRect& main, QSize size) {
    const int top = topBeside(screen, main, size.height());
    for (const int left : {main.right() + 1, main.left() - size.width()}) {
        const QRect tool(QPoint(left, top), size);
        if (screen.contains(tool)) {
            return tool;
        }
    }
    return std::nullopt;
}

// The main window moved sideways as little as it takes for the tool window to fit beside it.
std::optional<ToolPlacement> makingRoom(const QRect& screen, const QRect& main, QSize size,
                                        bool compact) {
    if (main.width() + size.width() > screen.width() || size.height() > screen.height()) {
        return std::nullopt;
    }
    // Where the main window goes with the tool window right of it, or left of it.
    const int rightPair =
        std::clamp(main.left(), screen.left(), screen.right() + 1 - main.width() - size.width());
    const int leftPair =
        std::clamp(main.left(), screen.left() + size.width(), screen.right() + 1 - main.width());
    const bool toolRight = std::abs(rightPair - main.left()) <= std::abs(leftPair - main.left());
    const int mainLeft = toolRight ? rightPair : leftPair;
    const QPoint mainTopLeft(mainLeft, main.top());
    const int toolLeft = toolRight ? mainLeft + main.width() : mainLeft - size.width();
    return ToolPlacement{QRect(QPoint(toolLeft, topBeside(screen, main, size.height())), size),
                         mainTopLeft, compact};
}

}  // namespace

ToolPlacement PlaceToolWindow(const QRect& screen, const QRect& main, const QRect& area, QSize size,
                              QSize compact, LastResort lastResort) {
    if (const auto tool = besideMain(screen, main, size)) {
        return {*tool, main.topLeft(), false};
    }
    if (const auto tool = besideMain(screen, main, compact)) {
        return {*tool, main.topLeft(), true};
    }
    if (const auto moved = makingRoom(screen, main, size, false)) {
        return *moved;
    }
    if (const auto moved = makingRoom(screen, main, compact, true)) {
        return *moved;
    }
    // Right of the drawing area, the main window moved left as far as the tool window needs and
    // the screen allows. Where even that leaves less room than the smallest size, the tool window
    // is to be narrower still; only where it would be less than half as wide does it go over the
    // picture's edge.
    const int needed = area.right() + 1 + compact.width() - (screen.right() + 1);
    const int shift = std::clamp(needed, 0, std::max(0, main.left() - screen.left()));
    const int beside = area.right() + 1 - shift;
    const int room = screen.right() + 1 - beside;
    QSize tool = compact;
    int left = beside;
    if (room < compact.width() / 2) {
        left = std::max(screen.left(), screen.right() + 1 - compact.width());
    } else {
        tool.setWidth(std::min(compact.width(), room));
    }
    const int highest = std::max(screen.top(), screen.bottom() + 1 - tool.height());
    const int top = lastResort == LastResort::OverControls
                        ? std::clamp(area.top(), screen.top(), highest)
                        : highest;
    return {QRect(QPoint(left, top), tool), main.topLeft() - QPoint(shift, 0), true};
}

}  // namespace telvor
