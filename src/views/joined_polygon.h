#pragma once

#include "state/editor_state.h"
#include "views/plane_point.h"

namespace telvor {

// The joined control polygon Q of the piecewise Bezier curve of Points[0..LastIndex] (at least
// four points) with the shape parameters beta1 and beta2, computed as the construction computes
// it: piece m has the control points Q[3m..3m + 3]. Values beyond the extended range come out
// infinite; the construction fails on them, so a view never sees them.
Polyline JoinedPolygon(const EditorState& s, double beta1, double beta2);

}  // namespace telvor
