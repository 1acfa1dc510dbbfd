/*
 * Keeps the keyboard's place on the drawing area and paints its cross-hair. Arrow moves and paging
 * both clamp the position to the area. Paging also remembers the point's index, which an arrow
 * move forgets.
 */
#include "ui/area/keyboard_cursor.h"

#include <QPainter>
#include <algorithm>

#include "state/editor_state.h"

namespace telvor {
namespace {

QPoint onArea(QPoint at) {
    return {std::clamp(at.x(), 0, kDrawingWidth - 1), std::clamp(at.y(), 0, kDrawingHeight - 1)};
}

QPoint asQPoint(TPoint p) {
    return {p.X, p.Y};
}

// The arms start this far from the position, outside a marker's dot (2 pixels) and their rim.
constexpr int kOpening = 4;
constexpr QPoint kArms[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

}  // namespace

void KeyboardCursor::moveBy(int dx, int dy) {
    position_ = onArea(position_ + QPoint(dx, dy));
    pagedTo_.reset();
}

void KeyboardCursor::page(const std::vector<TPoint>& points, int step) {
    const int count = static_cast<int>(points.size());
    if (count == 0) {
        return;
    }
    std::optional<int> from = pagedTo_;
    // An index past the end of a list that has become shorter is dropped; the first point exactly
    // under the cursor then counts instead.
    if (!from || *from >= count) {
        const auto under = std::find_if(points.begin(), points.end(),
                                        [this](TPoint p) { return asQPoint(p) == position_; });
        from = under == points.end() ? std::nullopt
                                     : std::optional<int>(static_cast<int>(under - points.begin()));
    }
    // Adding count keeps a step back from going negative: of 5 points, 0 goes to (0 - 1 + 5) % 5 =
    // 4.
    const int to = from ? (*from + step + count) % count : (step > 0 ? 0 : count - 1);
    position_ = onArea(asQPoint(points[to]));
    // The index tells apart points that share a position or were clamped to the edge.
    pagedTo_ = to;
}

void DrawKeyboardCursor(QPainter& painter, QPoint at) {
    const int reach = kCursorReach - 1;  // the rim takes the outermost pixel
    const auto arm = [at, reach](QPoint direction) {
        const QPoint a = at + direction * kOpening;
        const QPoint b = at + direction * reach;
        return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                     QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
    };
    // White goes first, or it would cover the black: rims span 3 to 9 pixels from the position,
    // arms 4 to 8.
    for (const QPoint direction : kArms) {
        painter.fillRect(arm(direction).adjusted(-1, -1, 1, 1), Qt::white);
    }
    for (const QPoint direction : kArms) {
        painter.fillRect(arm(direction), Qt::black);
    }
}

}  // namespace telvor
