#pragma once

#include <array>

#include "state/editor_state.h"
#include "views/plane_point.h"

namespace telvor {

// One sample of a cubic spline that blends four points: the points of its piece, their weights
// at the row's t (summing to 1), and the sample, bit for bit as the construction computes it.
struct BlendAt {
    std::array<TPoint, 4> points;
    std::array<Extended, 4> weights;
    PlanePoint point;
};

// Piece `column` of the cardinal spline with tension alpha blends Q[k-1..k+2], k = column, the
// end points doubled.
BlendAt CardinalAt(const EditorState& s, double alpha, int column, int row);

// Piece `column` of the Beta-spline blends Q[k-2..k+1], k = column, the end points tripled. The
// denominator delta of beta1 and beta2 must not be zero (the construction fails then).
BlendAt BetaSplineAt(const EditorState& s, double beta1, double beta2, int column, int row);

}  // namespace telvor
