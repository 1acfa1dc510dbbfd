#pragma once

#include <QPoint>
#include <optional>
#include <vector>

#include "state/editor_state.h"
#include "state/point.h"

class QPainter;

namespace telvor {

// Where the keys put the next click on the drawing area: a pixel of the area, which the arrow
// keys move and Page Down / Page Up take from control point to control point.
class KeyboardCursor {
  public:
    static constexpr QPoint kStart{kDrawingWidth / 2, kDrawingHeight / 2};  // the area's centre

    QPoint position() const { return position_; }
    // The point Page Down / Page Up last went to, until the arrows move the cursor.
    std::optional<int> pagedTo() const { return pagedTo_; }

    // Moves by (dx, dy), never off the area.
    void moveBy(int dx, int dy);

    // Onto the next (step 1) or previous (step -1) control point by index, counted from the
    // point the cursor was last paged to, or else from the point under it; without either from
    // before the first point. A point off the area takes the cursor to the area's edge.
    void page(const std::vector<TPoint>& points, int step);

  private:
    QPoint position_ = kStart;
    std::optional<int> pagedTo_;  // the point Page Down / Page Up last went to, until a move
};

// How far the cursor's pixels reach from its position, in x and in y: it covers a square of
// 2 * kCursorReach + 1 pixels.
inline constexpr int kCursorReach = 9;

// The cursor's look: a black cross-hair with a white rim, open around its position so that the
// pixel under it and a marker there stay visible.
void DrawKeyboardCursor(QPainter& painter, QPoint at);

}  // namespace telvor
