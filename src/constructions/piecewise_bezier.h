#pragma once

#include "constructions/blending_functions.h"
#include "constructions/construction.h"
#include "constructions/construction_at.h"

namespace telvor {

// A chain of cubic Bezier pieces: the first over Points[0..3], each further point adding a piece
// whose inner control points follow from the previous piece through the shape parameters beta1
// (E1) and beta2 (E2). LastIndex - 2 pieces; meant for at least four points.
void PiecewiseBezier(const ConstructionInputs& in, Curve& out);

// The sample of row `row` of piece `column`, with the joined control net of all the pieces, the
// inner points that the shape parameters computed, and the de Casteljau levels of the piece.
ConstructionAtT PiecewiseBezierAt(const ConstructionInputs& in, int column, int row);

// The cubic Bernstein polynomials over one piece, keyed by the points of piece `column` (the
// inner points that the joints compute as *).
BlendingFunctions PiecewiseBezierBlending(const ConstructionInputs& in, int column, int samples);

}  // namespace telvor
