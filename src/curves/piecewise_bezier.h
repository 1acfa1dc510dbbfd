#pragma once

#include "state/editor_state.h"

namespace telvor {

// A chain of cubic Bezier pieces: the first over Points[0..3], each further point adding a piece
// whose inner control points follow from the previous piece through the shape parameters beta1
// (E1) and beta2 (E2). LastIndex - 2 pieces; meant for at least four points.
void PiecewiseBezier(EditorState& s);

}  // namespace telvor
