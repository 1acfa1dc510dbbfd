#pragma once

#include "state/editor_state.h"

namespace telvor {

// The edits that the mouse makes on the point list. None of them redraws.

// A click places no point within this many pixels, in both x and y, of an existing point.
inline constexpr int kPlacementDistance = 4;

// The first point within kPlacementDistance of `at`, which keeps a click there from placing a
// point; -1 when there is none.
int PointTooClose(const EditorState& s, TPoint at);

// Places a point unless it lies within kPlacementDistance of an existing point, or the list is
// full. Returns whether the point was placed.
bool ClickImage(EditorState& s, TPoint at);

// Deletes the point nearest to `at` (ties keep the lower index); nothing when there is none.
void DeleteNearest(EditorState& s, TPoint at);

// Starts a drag of the point nearest to `at`, which jumps there at once.
void PickUpNearest(EditorState& s, TPoint at);
void PutDown(EditorState& s);
bool IsDragging(const EditorState& s);
// Puts the dragged point under the pointer, or back where the drag began.
void MoveDragged(EditorState& s, TPoint at);
void ReturnDragged(EditorState& s);

// The live preview: the pointer as one more point for the duration of one redraw. The point is
// removed when the scope ends, also when the redraw throws. With a full list there is none.
class PreviewPoint {
  public:
    PreviewPoint(EditorState& s, TPoint at);
    ~PreviewPoint();
    PreviewPoint(const PreviewPoint&) = delete;
    PreviewPoint& operator=(const PreviewPoint&) = delete;

  private:
    EditorState& s_;
    bool added_ = false;
};

}  // namespace telvor
