#pragma once

#include "constructions/blending_functions.h"
#include "constructions/construction.h"
#include "constructions/construction_at.h"
#include "constructions/derivatives.h"

namespace telvor {

// The natural cubic spline through Points[0..LastIndex] in index order, one piece per pair of
// neighbouring points, each piece with its own parameter 0..1. Needs at least two points; any
// points will do, coincident ones too.
void C2Spline(const ConstructionInputs& in, Curve& out);

// The sample of row `row` of piece `column`, the cubic Hermite curve from Points[k] to
// Points[k + 1], k = column, with the derivative vectors that the spline's linear system gives at
// both ends: shown with those derivatives as handles of a third of their length (the inner points
// of the same cubic in Bezier form) and the tangent at the point.
ConstructionAtT C2SplineAt(const ConstructionInputs& in, int column, int row);

// h00, h10, h01, h11: the weights of P_k, D_k, P_{k+1} and D_{k+1} in piece k = `column`.
BlendingFunctions C2SplineBlending(const ConstructionInputs& in, int column, int samples);

// The curve with its first and second derivatives, each piece along u = 0..1
// (c2_spline_derivatives.cpp).
DifferentiableCurve C2SplineDerivatives(const ConstructionInputs& in);

}  // namespace telvor
