#include "curves/c2_spline.h"

#include <array>
#include <cstdint>

#include "curves/abscissa.h"
#include "parallel/split_rows.h"

namespace telvor {
namespace {

using Column = std::array<Extended, kMaxPoints>;
using Coordinate = std::int32_t TPoint::*;

// The eliminated coefficients of the tridiagonal system (rows 2 1 / 1 4 1 / 1 2). They depend
// on n only, so x and y share them. They fall from 0.5 towards 2 - sqrt(3) and the last lies
// between 0.577 and 2/3, so no divisor comes near zero.
Column eliminationCoefficients(int n) {
    Column gamma;
    gamma[0] = 0.5L;
    for (int i = 1; i < n; ++i) {
        gamma[i] = 1.0L / (4.0L - gamma[i - 1]);
    }
    gamma[n] = 1.0L / (2.0L - gamma[n - 1]);
    return gamma;
}

// The derivatives D at the points for one coordinate c, natural ends:
//   2 D_0 + D_1 = 3 (c_1 - c_0),  D_{i-1} + 4 D_i + D_{i+1} = 3 (c_{i+1} - c_{i-1}),
//   D_{n-1} + 2 D_n = 3 (c_n - c_{n-1}),
// by forward elimination of the right-hand sides and back substitution.
Column derivatives(const PointSlots& p, Coordinate c, int n, const Column& gamma) {
    Column r;
    r[0] = Extended(3 * (p[1].*c - p[0].*c)) * gamma[0];
    for (int i = 1; i < n; ++i) {
        r[i] = (Extended(3 * (p[i + 1].*c - p[i - 1].*c)) - r[i - 1]) * gamma[i];
    }
    r[n] = (Extended(3 * (p[n].*c - p[n - 1].*c)) - r[n - 1]) * gamma[n];

    Column d;
    d[n] = r[n];
    for (int i = n - 1; i >= 0; --i) {
        d[i] = r[i] - gamma[i] * d[i + 1];
    }
    return d;
}

// The 101 sample parameters u = t / 100, rounded to double, the same for every piece.
using Parameters = std::array<double, kSampleRows>;

Parameters sampleParameters() {
    Parameters u;
    for (int t = 0; t < kSampleRows; ++t) {
        u[t] = RowParameter(t);
    }
    return u;
}

// Rows first..end-1 of piece k of one coordinate: the Hermite cubic from c_k to c_{k+1} with
// end derivatives D_k, D_{k+1}, in powers of u (u * u and (u * u) * u formed in extended), written
// into column k of the table.
void samplePiece(const PointSlots& p, Coordinate c, const Column& d, int k, const Parameters& u,
                 int first, int end, SampleTable& table) {
    const int start = p[k].*c;
    const int delta = p[k + 1].*c - start;
    const Extended c2 = (Extended(3 * delta) - 2.0L * d[k]) - d[k + 1];
    const Extended c3 = (Extended(2 * (start - p[k + 1].*c)) + d[k]) + d[k + 1];
    for (int t = first; t < end; ++t) {
        const Extended square = Extended{u[t]} * u[t];
        table[t][k] = ((d[k] * u[t] + start) + square * c2) + (square * u[t]) * c3;
    }
}

}  // namespace

// Plan:
//  1. the elimination coefficients of the system, shared by x and y;
//  2. the derivative vectors at the points, x and y separately;
//  3. each piece k = 0..n-1 as a cubic in u, sampled at u = t / 100 into column k; the rows are
//     independent, and two threads share them.
void C2Spline(EditorState& s) {
    const int n = s.LastIndex;
    s.SegmentCount = n;

    const Column gamma = eliminationCoefficients(n);
    const Column dx = derivatives(s.Points, &TPoint::X, n, gamma);
    const Column dy = derivatives(s.Points, &TPoint::Y, n, gamma);
    const Parameters u = sampleParameters();
    SplitRows(kSampleRows, [&](int first, int end) {
        for (int k = 0; k < n; ++k) {
            samplePiece(s.Points, &TPoint::X, dx, k, u, first, end, s.SampleX);
            samplePiece(s.Points, &TPoint::Y, dy, k, u, first, end, s.SampleY);
        }
    });
}

}  // namespace telvor
