#pragma once

#include <array>
#include <cstdint>

#include "constructions/construction.h"

// The C2 spline's pieces, which its table fill and its derivatives share.
namespace telvor::c2spline {

using Column = std::array<Extended, kMaxPoints>;
using Coordinate = std::int32_t TPoint::*;

// The eliminated coefficients of the tridiagonal system (rows 2 1 / 1 4 1 / 1 2). They depend
// on n only, so x and y share them. They fall from 0.5 towards 2 - sqrt(3) and the last lies
// between 0.577 and 2/3, so no divisor comes near zero.
inline Column eliminationCoefficients(int n) {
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
inline Column derivatives(const PointSlots& p, Coordinate c, int n, const Column& gamma) {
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

struct Derivatives {
    Column x;
    Column y;
};

// The derivative vectors at all the points: the elimination coefficients, then x and y apart.
inline Derivatives derivativesAtThePoints(const ConstructionInputs& in) {
    const int n = in.LastIndex;
    const Column gamma = eliminationCoefficients(n);
    return {derivatives(in.Points, &TPoint::X, n, gamma),
            derivatives(in.Points, &TPoint::Y, n, gamma)};
}

// One coordinate of piece k: the Hermite cubic from c_k to c_{k+1} with end derivatives D_k,
// D_{k+1}, in powers of u: c(u) = ((D_k u + c_k) + u^2 c2) + u^3 c3, summed in this order, with
// c2 = (3 (c_{k+1} - c_k) - 2 D_k) - D_{k+1} and c3 = (2 (c_k - c_{k+1}) + D_k) + D_{k+1}.
struct HermiteCubic {
    HermiteCubic(const PointSlots& p, Coordinate c, const Column& d, int k)
        : start(p[k].*c),
          dStart(d[k]),
          c2((Extended(3 * (p[k + 1].*c - start)) - 2.0L * d[k]) - d[k + 1]),
          c3((Extended(2 * (start - p[k + 1].*c)) + d[k]) + d[k + 1]) {}

    // u * u and (u * u) * u formed in extended.
    Extended at(double u) const {
        const Extended square = Extended{u} * u;
        return ((dStart * u + start) + square * c2) + (square * u) * c3;
    }
    // The derivative, for drawing and the analysis.
    Extended slope(Extended u) const {
        const Extended square = u * u;
        return (dStart + 2 * c2 * u) + 3 * c3 * square;
    }
    // The second derivative, for the analysis.
    Extended bend(Extended u) const { return 2 * c2 + 6 * c3 * u; }

    int start;
    Extended dStart;
    Extended c2;
    Extended c3;
};

}  // namespace telvor::c2spline
