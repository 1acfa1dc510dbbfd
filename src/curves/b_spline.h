#pragma once

#include "state/editor_state.h"

namespace telvor {

// The degrees the construction serves, for any number of points.
inline constexpr int kMaxDegree = 40;

// The uniform B-spline of degree Degree (read from E3) over Points[0..LastIndex], the control
// polygon lengthened by Degree copies of each end point: LastIndex + Degree - 1 pieces. Needs at
// least two points. A degree outside 0..kMaxDegree is refused before anything is written.
void BSpline(EditorState& s);

}  // namespace telvor
