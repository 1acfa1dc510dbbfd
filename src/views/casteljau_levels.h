#pragma once

#include "state/editor_state.h"
#include "views/plane_point.h"

namespace telvor {

// De Casteljau's levels at the parameter of sample row `row`: level 0 is the control polygon,
// level r holds its points interpolated r times, and the single point of the last level is the
// curve's sample of that row, bit for bit as the Bezier constructions compute it.
std::vector<Polyline> CasteljauLevels(const Polyline& control, int row);

// The levels of the Bezier curve of Points[0..LastIndex].
std::vector<Polyline> BezierLevels(const EditorState& s, int row);

}  // namespace telvor
