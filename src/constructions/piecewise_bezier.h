#pragma once

#include "constructions/blending_functions.h"
#include "constructions/construction.h"
#include "constructions/construction_at.h"
#include "constructions/derivatives.h"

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

// The joined control polygon, piece m over entries 3m..3m + 3, the one that the pieces are
// sampled from; it ends before a pair of inner points that overflows.
Polyline PiecewiseBezierPolygon(const ConstructionInputs& in);

// The curve with its first and second derivatives, each piece along u = 0..1
// (piecewise_bezier_derivatives.cpp).
DifferentiableCurve PiecewiseBezierDerivatives(const ConstructionInputs& in);

}  // namespace telvor
