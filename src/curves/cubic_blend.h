#pragma once

#include <cmath>

#include "state/errors.h"
#include "state/numeric.h"

namespace telvor {

// The four weights of one row; they depend on the row alone, so every piece shares them.
struct RowWeights {
    Extended w[4];
};

// w0*a + w1*b + w2*c + w3*d for four pixel coordinates, added in this order, the running sum
// rounded to double after every term. Once a rounding overflows the sum stays infinite, so an
// infinite result is exactly the case of an overflowing store.
inline double BlendCoordinate(const RowWeights& row, int a, int b, int c, int d) {
    double s = static_cast<double>(row.w[0] * a);
    s = static_cast<double>(s + row.w[1] * b);
    s = static_cast<double>(s + row.w[2] * c);
    s = static_cast<double>(s + row.w[3] * d);
    if (std::isinf(s)) {
        throw TelvorError(kOverflow);
    }
    return s;
}

}  // namespace telvor
