#pragma once

#include <optional>
#include <string>
#include <vector>

#include "render/canvas.h"
#include "state/editor_state.h"
#include "views/plane_point.h"

namespace telvor {

// What the drawings of the construction at t share.

// The point at t: a purple dot.
void DrawPointAtT(Canvas& canvas, PlanePoint point);

// Levels from `first` on, each a polyline with its points marked: level r of an n-level scheme
// has n - r segments. The last level, the point, is left to DrawPointAtT.
void DrawLevels(Canvas& canvas, const std::vector<Polyline>& levels, std::size_t first);

// The piece that holds t, as a light band five pixels wide under its blue polyline, with its
// two ends marked.
void DrawPieceBand(const EditorState& s, Canvas& canvas, int column);

}  // namespace telvor
