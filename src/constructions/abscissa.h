#pragma once

#include "constructions/construction.h"

namespace telvor {

// Where the 101 rows of the sample table lie along a curve.

// Row t of a function graph lies at x = MinX + ((MaxX - MinX) * t) / 100: the integer product,
// then division and sum in extended, rounded to double.
inline double Abscissa(const ConstructionInputs& in, int t) {
    const int span = (in.MaxX - in.MinX) * t;
    return static_cast<double>(static_cast<Extended>(in.MinX) +
                               static_cast<Extended>(span) / kLastRow);
}

// Row t of a parametric piece lies at u = t / 100, formed in extended and held as a double.
inline double RowParameter(int t) {
    return static_cast<double>(static_cast<Extended>(t) / kLastRow);
}

}  // namespace telvor
