#pragma once

#include <functional>

#include "constructions/plane_point.h"

namespace telvor {

// The point of a curve at one parameter with its first and second derivative along the
// construction's own parameter, in extended precision.
struct PointDerivatives {
    PlanePoint point;
    PlanePoint first;
    PlanePoint second;
};

// A curve as its construction defines it between the samples, for its analysis: piece k (column
// k of the sample table) runs over the parameters start..end, the same for every piece.
struct DifferentiableCurve {
    int pieces = 0;
    Extended start = 0;
    Extended end = 1;
    // The parameter of the sample at row `row` of piece `column`.
    std::function<Extended(int column, int row)> rowParameter;
    // The point and its derivatives at the parameter u of piece `column`.
    std::function<PointDerivatives(int column, Extended u)> at;
};

}  // namespace telvor
