#pragma once

#include "constructions/blending_functions.h"
#include "constructions/construction.h"
#include "constructions/construction_at.h"
#include "constructions/cubic_blend.h"
#include "constructions/derivatives.h"

namespace telvor {

// The cardinal spline through Points[0..LastIndex]: one cubic piece between each two neighbours,
// its end tangents the chords of the neighbouring points scaled by the tension alpha (E1). Piece
// k blends Q[k-1..k+2] of the polygon with its end points doubled. Needs at least two points.
void Cardinal(const ConstructionInputs& in, Curve& out);

// The weights of Q[k-1], Q[k], Q[k+1], Q[k+2] at t.
RowWeights CardinalWeights(Extended alpha, double t);

// The sample of row `row` of piece `column`, with the four points it blends and their weights.
ConstructionAtT CardinalAt(const ConstructionInputs& in, int column, int row);

// The four weights over one piece, keyed by the points that piece `column` blends.
BlendingFunctions CardinalBlending(const ConstructionInputs& in, int column, int samples);

// The curve with its first and second derivatives, each piece along t = 0..1
// (cardinal_derivatives.cpp).
DifferentiableCurve CardinalDerivatives(const ConstructionInputs& in);

}  // namespace telvor
