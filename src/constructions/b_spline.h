#pragma once

#include <vector>

#include "constructions/blending_functions.h"
#include "constructions/construction.h"
#include "constructions/construction_at.h"
#include "constructions/derivatives.h"

namespace telvor {

// The uniform B-spline of degree p (E3) over Points[0..LastIndex], the control polygon lengthened
// by p copies of each end point: LastIndex + p - 1 pieces, piece k = 1.. over the knot span
// [k, k + 1] in column k - 1. Needs at least two points. A degree that E3 does not give is
// refused before anything is written.
void BSpline(const ConstructionInputs& in, Curve& out);

// The sample of row `row` of piece `column`, with de Boor's levels: level 0 holds the p + 1
// points of the lengthened polygon that the piece blends, level r the points of the r-th
// interpolation step, and the single point of level p is the sample.
ConstructionAtT BSplineAt(const ConstructionInputs& in, int column, int row);

// Each point's weight over the whole range of the pieces; the copies of the end points add to
// the weights of the end points. The inner knots mark the range.
BlendingFunctions BSplineBlending(const ConstructionInputs& in, int column, int samples);

// Rows first..end-1 of every piece of degree p, each sample the point of BSplineAt
// (b_spline_fast.cpp).
void BSplineRowsFast(const ConstructionInputs& in, int p, int first, int end, Curve& out);

// The arithmetic of de Boor's scheme, which both forms share.

// The knots are the integers, held as exact extended values.
inline Extended BSplineKnot(int i) {
    return i;
}

// Row `row` of piece k lies at t := ((t_{k+1} - t_k) * row) / 100 + t_k in extended, held as a
// double. The knots are one apart, so the first term is the same for every piece of a row:
// BSplineRowOffset gives it once.
inline Extended BSplineRowOffset(int row) {
    return ((BSplineKnot(1) - BSplineKnot(0)) * row) / kLastRow;
}
inline double BSplineParameter(Extended rowOffset, int k) {
    return static_cast<double>(rowOffset + BSplineKnot(k));
}

// The weight of entry j on level r at t: (t - t_j) / (t_{j+p-r+1} - t_j), held as a double. With
// integer knots the divisor is exactly p - r + 1 >= 1: the weight never divides by zero.
inline double DeBoorWeight(double t, int j, int p, int r) {
    return static_cast<double>((Extended{t} - BSplineKnot(j)) / Extended(p - r + 1));
}

// Entry j on level r from entries j - 1 (left) and j (right) of level r - 1:
// (1 - alpha) * left + alpha * right, with 1 - alpha formed in extended.
inline Extended DeBoorStep(double alpha, Extended left, Extended right) {
    return (1 - Extended{alpha}) * left + alpha * right;
}

// The curve with its first and second derivatives, piece k over its knot span, along t - t_k = 0..1
// (b_spline_derivatives.cpp).
DifferentiableCurve BSplineDerivatives(const ConstructionInputs& in);

}  // namespace telvor
