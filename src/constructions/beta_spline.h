#pragma once

#include "constructions/blending_functions.h"
#include "constructions/construction.h"
#include "constructions/construction_at.h"
#include "constructions/cubic_blend.h"
#include "constructions/derivatives.h"

namespace telvor {

// The uniform cubic Beta-spline of Points[0..LastIndex] with bias beta1 (E1) and tension beta2
// (E2): piece k blends Q[k-2..k+1] of the polygon with its end points tripled, LastIndex + 2
// pieces. Needs at least two points.
void BetaSpline(const ConstructionInputs& in, Curve& out);

// The Beta-spline's shape parameters in extended, with the powers of beta1 that its weights use.
struct BetaShape {
    Extended b1;    // beta1
    Extended b1sq;  // beta1 * beta1
    Extended b1cu;  // (beta1 * beta1) * beta1
    Extended b2;    // beta2
};

BetaShape BetaShapeOf(double beta1, double beta2);

// delta, the common denominator of the weights.
Extended BetaDenominator(const BetaShape& g);

// The numerators of the weights of Q[k-2], Q[k-1], Q[k], Q[k+1] at t.
RowWeights BetaNumerators(const BetaShape& g, double t);

// The sample of row `row` of piece `column`, with the four points it blends and their weights.
// Fails as the construction does where delta is zero.
ConstructionAtT BetaSplineAt(const ConstructionInputs& in, int column, int row);

// The four weights over one piece, keyed by the points that piece `column` blends.
BlendingFunctions BetaSplineBlending(const ConstructionInputs& in, int column, int samples);

// The curve with its first and second derivatives, each piece along t = 0..1
// (beta_spline_derivatives.cpp).
DifferentiableCurve BetaSplineDerivatives(const ConstructionInputs& in);

}  // namespace telvor
