#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "state/errors.h"
#include "state/numeric.h"
#include "state/point_slots.h"
#include "state/sample_table.h"

namespace telvor {

// The four weights of one row; they depend on the row alone, so every piece shares them.
struct RowWeights {
    std::array<Extended, 4> w;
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
        throw TelvorError(ErrorCode::Overflow);
    }
    return s;
}

// Whether no BlendCoordinate of these rows' weights with the points in slots first..last can
// overflow: with every weight times every coordinate below 2^1020, four terms and their
// roundings stay below 2^1023, inside the range of a double.
inline bool BlendsStayFinite(const std::array<RowWeights, kSampleRows>& rows,
                             const PointSlots& points, int first, int last) {
    Extended largestWeight = 0;
    for (const RowWeights& row : rows) {
        for (const Extended w : row.w) {
            largestWeight = std::max(largestWeight, std::fabs(w));
        }
    }
    std::int64_t largestCoordinate = 0;
    for (int slot = first; slot <= last; ++slot) {
        largestCoordinate = std::max({largestCoordinate, std::abs(std::int64_t{points[slot].X}),
                                      std::abs(std::int64_t{points[slot].Y})});
    }
    return largestWeight * largestCoordinate < std::ldexp(1.0L, 1020);
}

}  // namespace telvor
