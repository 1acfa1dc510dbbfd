#pragma once

#include "constructions/blending_functions.h"
#include "constructions/construction.h"
#include "constructions/construction_at.h"
#include "constructions/derivatives.h"

namespace telvor {

// The Lagrange interpolation polynomial of Points[0..LastIndex] as y = p(x) across the width,
// in one column. Needs at least two points, no two sharing x.
void Lagrange(const ConstructionInputs& in, Curve& out);

// The basis value L_j(x) = prod_{k != j} (x - x_k) / (x_j - x_k), from k = 0 upwards, rounded to
// double after every factor.
double LagrangeBasis(const ConstructionInputs& in, int j, double x);

// The sample of row `row`: p(x) = sum_j y_j L_j(x) at the row's abscissa, added in ascending j in
// extended; shown with the basis values as bars over the nodes.
ConstructionAtT LagrangeAt(const ConstructionInputs& in, int column, int row);

// L_j(x) across the width of the area, marked at the nodes. The same functions weigh the points
// in Newton's form.
BlendingFunctions LagrangeBlending(const ConstructionInputs& in, int column, int samples);

// Rows first..end-1 of the curve, each the point of LagrangeAt, with the basis chains of all the
// points run side by side (lagrange_fast.cpp).
void LagrangeRowsFast(const ConstructionInputs& in, int first, int end, Curve& out);

// The curve with its first and second derivatives, along x over the width of the area
// (lagrange_derivatives.cpp).
DifferentiableCurve LagrangeDerivatives(const ConstructionInputs& in);

}  // namespace telvor
