#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "constructions/abscissa.h"
#include "constructions/blending_functions.h"
#include "constructions/construction.h"
#include "constructions/construction_at.h"
#include "parallel/split_rows.h"
#include "state/errors.h"

namespace telvor {

// What the cardinal spline and the Beta-spline share: each piece blends four consecutive points
// of the control polygon lengthened by copies of its end points, with weights that depend on the
// row alone. `Copies`, the number of copies of each end point, places the pieces: piece k blends
// the four points from entry k - Copies of the lengthened polygon on (entries from -Copies).

// The four weights of one row; every piece shares them.
struct RowWeights {
    std::array<Extended, 4> w;
};

// The weights of every row: weightsAt(RowParameter(i)) for row i.
template <typename WeightsAt>
std::array<RowWeights, kSampleRows> EveryRow(const WeightsAt& weightsAt) {
    std::array<RowWeights, kSampleRows> rows;
    for (int i = 0; i < kSampleRows; ++i) {
        rows[i] = weightsAt(RowParameter(i));
    }
    return rows;
}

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

// The control polygon with `Copies` copies of each end point: entry Copies + j is
// EndCopied(in, j) for j = -Copies..LastIndex + Copies.
template <int Copies>
struct LengthenedPolygon {
    explicit LengthenedPolygon(const ConstructionInputs& in) : count(PointCount(in) + 2 * Copies) {
        for (int j = -Copies; j <= in.LastIndex + Copies; ++j) {
            points[j + Copies] = EndCopied(in, j);
        }
    }
    // The four points that piece k blends: entries k - Copies .. k - Copies + 3.
    std::array<TPoint, 4> piece(int k) const {
        return {points[k], points[k + 1], points[k + 2], points[k + 3]};
    }

    std::array<TPoint, kMaxPoints + 2 * Copies> points;
    int count;
};

// Whether no BlendCoordinate of these rows' weights with the points can overflow: with every
// weight times every coordinate below 2^1020, four terms and their roundings stay below 2^1023,
// inside the range of a double.
template <int Copies>
bool BlendsStayFinite(const std::array<RowWeights, kSampleRows>& rows,
                      const LengthenedPolygon<Copies>& polygon) {
    Extended largestWeight = 0;
    for (const RowWeights& row : rows) {
        for (const Extended w : row.w) {
            largestWeight = std::max(largestWeight, std::fabs(w));
        }
    }
    std::int64_t largestCoordinate = 0;
    for (int i = 0; i < polygon.count; ++i) {
        largestCoordinate =
            std::max({largestCoordinate, std::abs(std::int64_t{polygon.points[i].X}),
                      std::abs(std::int64_t{polygon.points[i].Y})});
    }
    return largestWeight * largestCoordinate < std::ldexp(1.0L, 1020);
}

// Fills pieces 0..pieces-1 of every row: sample(k, i, row) writes piece k's sample at row i
// with that row's weights. Where `anyOrder` (no sample can fail) the order is free: row by row,
// each row's weights read once for all pieces, and two threads share the rows. Otherwise one
// thread takes the samples in order, piece by piece, row by row, so that a failure leaves
// exactly the samples before it.
template <typename Sample>
void FillPieces(const std::array<RowWeights, kSampleRows>& rows, int pieces, bool anyOrder,
                const Sample& sample) {
    if (anyOrder) {
        SplitRows(kSampleRows, [&sample, &rows, pieces](int first, int end) {
            for (int i = first; i < end; ++i) {
                // A copy, which the stores into the table cannot change: it stays in registers.
                const RowWeights row = rows[i];
                for (int k = 0; k < pieces; ++k) {
                    sample(k, i, row);
                }
            }
        });
    } else {
        for (int k = 0; k < pieces; ++k) {
            for (int i = 0; i < kSampleRows; ++i) {
                sample(k, i, rows[i]);
            }
        }
    }
}

// The four points that piece k blends, taken from the inputs.
template <int Copies>
std::array<TPoint, 4> PiecePoints(const ConstructionInputs& in, int k) {
    const int j = k - Copies;
    return {EndCopied(in, j), EndCopied(in, j + 1), EndCopied(in, j + 2), EndCopied(in, j + 3)};
}

// The keys of the blending functions of piece k: the numbers of the points it blends.
template <int Copies>
std::vector<std::string> PieceKeys(int k, int lastIndex) {
    return EndCopiedKeys(k - Copies, lastIndex);
}

// How the point of a piece that blends four points arises: the piece, its four points as a net,
// and a spoke to each point with its weight.
ConstructionAtT FourPointBlendAt(const std::array<TPoint, 4>& points,
                                 const std::array<Extended, 4>& weights, PlanePoint point);

}  // namespace telvor
