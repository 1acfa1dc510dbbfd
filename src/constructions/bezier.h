#pragma once

#include "constructions/blending_functions.h"
#include "constructions/construction.h"
#include "constructions/construction_at.h"
#include "constructions/derivatives.h"

namespace telvor {

// The Bezier curve whose control polygon is Points[0..LastIndex] in index order, by de
// Casteljau's algorithm, in one column. Needs at least two points; any points will do,
// coincident ones too.
void Bezier(const ConstructionInputs& in, Curve& out);

// The sample of row `row` with de Casteljau's levels 1..n - 1 (level 0 is the control polygon).
ConstructionAtT BezierAt(const ConstructionInputs& in, int column, int row);

// The Bernstein polynomials of degree LastIndex over the whole curve.
BlendingFunctions BezierBlending(const ConstructionInputs& in, int column, int samples);

// The curve with its first and second derivatives, along u = 0..1 (bezier_derivatives.cpp).
DifferentiableCurve BezierDerivatives(const ConstructionInputs& in);

}  // namespace telvor
