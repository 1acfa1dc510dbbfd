#pragma once

#include "state/editor_state.h"
#include "views/plane_point.h"

namespace telvor {

// One sample of the natural C2 spline: its piece is the cubic Hermite curve from Points[k] to
// Points[k + 1], k = column, with the derivative vectors that the spline's linear system gives
// at both ends. The point is the sample, bit for bit as the construction computes it; the
// tangent is the derivative there, for drawing only.
struct HermiteAt {
    TPoint start;
    TPoint end;
    PlanePoint startDerivative;
    PlanePoint endDerivative;
    PlanePoint point;
    PlanePoint tangent;
};

HermiteAt C2SplineAt(const EditorState& s, int column, int row);

}  // namespace telvor
