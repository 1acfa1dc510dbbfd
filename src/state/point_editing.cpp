/*
 * Applies mouse edits to the live points, slots 0 to LastIndex. A drag begins with PickUpNearest,
 * which records the slot and its old position; MoveDragged and ReturnDragged use that record and
 * must run before PutDown, which replaces the slot with kNoDrag. PreviewPoint borrows the slot
 * after the last point for as long as it lives.
 */
#include "state/point_editing.h"

#include <cstdint>
#include <cstdlib>

namespace telvor {
namespace {

// 64-bit so that no pointer position, however far off the area, can overflow it.
std::int64_t squaredDistance(TPoint p, TPoint at) {
    const std::int64_t dx = std::int64_t{p.X} - at.X;
    const std::int64_t dy = std::int64_t{p.Y} - at.Y;
    return dx * dx + dy * dy;
}

// Index of the nearest point, 0 when there is none; a tie keeps the lower index.
int nearest(const EditorState& s, TPoint at) {
    int best = 0;
    for (int k = 1; k <= s.LastIndex; ++k) {
        if (squaredDistance(s.Points[k], at) < squaredDistance(s.Points[best], at)) {
            best = k;
        }
    }
    return best;
}

}  // namespace

int PointTooClose(const EditorState& s, TPoint at) {
    for (int i = 0; i <= s.LastIndex; ++i) {
        const std::int64_t dx = std::int64_t{s.Points[i].X} - at.X;
        const std::int64_t dy = std::int64_t{s.Points[i].Y} - at.Y;
        // The zone is a square, edges included: a point 4 pixels off in both x and y is too close,
        // one 5 pixels off in x alone is not.
        if (std::abs(dx) <= kPlacementDistance && std::abs(dy) <= kPlacementDistance) {
            return i;
        }
    }
    return -1;
}

bool ClickImage(EditorState& s, TPoint at) {
    if (PointTooClose(s, at) >= 0 || PointCount(s) >= kMaxPoints) {
        return false;
    }
    s.LastIndex += 1;
    s.Points[s.LastIndex] = at;
    return true;
}

void DeleteNearest(EditorState& s, TPoint at) {
    if (s.LastIndex < 0) {
        return;
    }
    const int victim = nearest(s, at);
    // Lowered first, so that m + 1 ends at the old last slot. Deleting slot 1 of 5 points copies
    // slots 2, 3 and 4 down by one, which keeps the order of the rest.
    s.LastIndex -= 1;
    for (int m = victim; m <= s.LastIndex; ++m) {
        s.Points[m] = s.Points[m + 1];
    }
}

void PickUpNearest(EditorState& s, TPoint at) {
    s.DragIndex = nearest(s, at);
    // The old position must be saved before the point jumps to `at`, since ReturnDragged restores
    // it from here.
    s.DragSavedX = s.Points[s.DragIndex].X;
    s.DragSavedY = s.Points[s.DragIndex].Y;
    s.Points[s.DragIndex] = at;
}

void PutDown(EditorState& s) {
    s.DragIndex = kNoDrag;
}

bool IsDragging(const EditorState& s) {
    return s.DragIndex > kNoDrag;
}

void MoveDragged(EditorState& s, TPoint at) {
    s.Points[s.DragIndex] = at;
}

void ReturnDragged(EditorState& s) {
    // The drag stays in force: DragIndex is kept, so MoveDragged can take the point up again.
    s.Points[s.DragIndex] = TPoint{s.DragSavedX, s.DragSavedY};
}

PreviewPoint::PreviewPoint(EditorState& s, TPoint at) : s_(s) {
    if (PointCount(s_) < kMaxPoints) {
        s_.LastIndex += 1;
        s_.Points[s_.LastIndex] = at;
        added_ = true;
    }
}

PreviewPoint::~PreviewPoint() {
    // With a full list nothing was added, and lowering LastIndex would drop a real control point.
    if (added_) {
        s_.LastIndex -= 1;
    }
}

}  // namespace telvor
