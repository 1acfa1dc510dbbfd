#pragma once

#include "state/editor_state.h"
#include "state/parameters.h"

namespace telvor {

// The uniform B-spline of degree p (read from E3) over Points[0..LastIndex], the control polygon
// lengthened by p copies of each end point: LastIndex + p - 1 pieces. Needs at least two points.
// A degree outside 0..kMaxDegree is refused before anything is written.
void BSpline(EditorState& s);

}  // namespace telvor
