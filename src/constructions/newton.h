#pragma once

#include <array>

#include "constructions/construction.h"
#include "constructions/construction_at.h"
#include "constructions/derivatives.h"

namespace telvor {

// The interpolation polynomial of Points[0..LastIndex] in Newton's form, as y = p(x) across the
// width, in one column. Needs at least two points, no two sharing x. (Its blending functions are
// Lagrange's: the same polynomial weighs the points alike in either form.)
void Newton(const ConstructionInputs& in, Curve& out);

// The polynomial's coefficients a_0..a_LastIndex, each rounded to double: the diagonal of the
// divided differences, formed column by column in extended.
using NewtonCoefficients = std::array<double, kMaxPoints>;
NewtonCoefficients NewtonCoefficientsOf(const ConstructionInputs& in);

// The sample of row `row`: p(x) = a_0 + a_1 (x - x_0) + a_2 (x - x_0)(x - x_1) + ..., the terms
// added in ascending order in extended, each rebuilt from its coefficient by one factor after
// the other (not Horner), rounded to double after every factor; shown as those terms added up
// along the abscissa.
ConstructionAtT NewtonAt(const ConstructionInputs& in, int column, int row);

// Rows first..end-1 of the curve, each the point of NewtonAt, with the term chains run side by
// side (newton_fast.cpp).
void NewtonRowsFast(const ConstructionInputs& in, const NewtonCoefficients& coefficient, int first,
                    int end, Curve& out);

// The curve with its first and second derivatives, along x over the width of the area
// (newton_derivatives.cpp).
DifferentiableCurve NewtonDerivatives(const ConstructionInputs& in);

}  // namespace telvor
