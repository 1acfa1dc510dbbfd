#pragma once

#include "state/editor_state.h"

namespace telvor {

// The uniform cubic Beta-spline of Points[0..LastIndex] with bias beta1 (E1) and tension beta2
// (E2), the end points tripled: LastIndex + 2 pieces. Needs at least two points. Writes the end
// copies into slots -2, -1, LastIndex + 1 and LastIndex + 2.
void BetaSpline(EditorState& s);

}  // namespace telvor
