#include "constructions/c2_spline.h"

#include <array>
#include <cstdint>

#include "constructions/abscissa.h"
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

struct Derivatives {
    Column x;
    Column y;
};

// The derivative vectors at all the points: the elimination coefficients, then x and y apart.
Derivatives derivativesAtThePoints(const ConstructionInputs& in) {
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
    // The derivative, for drawing only.
    Extended slope(double u) const {
        const Extended square = Extended{u} * u;
        return (dStart + 2 * c2 * u) + 3 * c3 * square;
    }

    int start;
    Extended dStart;
    Extended c2;
    Extended c3;
};

// The 101 sample parameters u = t / 100, rounded to double, the same for every piece.
using RowParameters = std::array<double, kSampleRows>;

RowParameters sampleParameters() {
    RowParameters u;
    for (int t = 0; t < kSampleRows; ++t) {
        u[t] = RowParameter(t);
    }
    return u;
}

// Rows first..end-1 of one coordinate of piece k, written into column k of the table.
void samplePiece(const HermiteCubic& cubic, const RowParameters& u, int k, int first, int end,
                 SampleTable& table) {
    for (int t = first; t < end; ++t) {
        table[t][k] = cubic.at(u[t]);
    }
}

PlanePoint offset(PlanePoint p, PlanePoint by, Extended scale) {
    return {p.x + by.x * scale, p.y + by.y * scale};
}

}  // namespace

// Plan:
//  1. the derivative vectors at the points;
//  2. each piece k = 0..n-1 as a cubic in u, sampled at u = t / 100 into column k; the rows are
//     independent, and two threads share them.
void C2Spline(const ConstructionInputs& in, Curve& out) {
    const int n = in.LastIndex;
    out.SegmentCount = n;
    const Derivatives d = derivativesAtThePoints(in);
    const RowParameters u = sampleParameters();
    SplitRows(kSampleRows, [&](int first, int end) {
        for (int k = 0; k < n; ++k) {
            samplePiece(HermiteCubic(in.Points, &TPoint::X, d.x, k), u, k, first, end, out.SampleX);
            samplePiece(HermiteCubic(in.Points, &TPoint::Y, d.y, k), u, k, first, end, out.SampleY);
        }
    });
}

ConstructionAtT C2SplineAt(const ConstructionInputs& in, int column, int row) {
    const int k = column;
    const Derivatives d = derivativesAtThePoints(in);
    const HermiteCubic x(in.Points, &TPoint::X, d.x, k);
    const HermiteCubic y(in.Points, &TPoint::Y, d.y, k);
    const double u = RowParameter(row);
    const PlanePoint start = ToPlane(in.Points[k]);
    const PlanePoint end = ToPlane(in.Points[k + 1]);
    const PlanePoint tangent{x.slope(u), y.slope(u)};
    ConstructionAtT at;
    at.point = {x.at(u), y.at(u)};
    at.pieceBand = true;
    at.handles = {{start, offset(start, {d.x[k], d.y[k]}, 1.0L / 3)},
                  {end, offset(end, {d.x[k + 1], d.y[k + 1]}, -1.0L / 3)}};
    at.tangent = Stroke{offset(at.point, tangent, -1.0L / 3), offset(at.point, tangent, 1.0L / 3)};
    return at;
}

BlendingFunctions C2SplineBlending(const ConstructionInputs&, int column, int samples) {
    BlendingFunctions plot;
    plot.values = SampledFunctions(4, samples, [](double u) {
        const double u2 = u * u;
        const double u3 = u2 * u;
        return std::array<double, 4>{2 * u3 - 3 * u2 + 1, u3 - 2 * u2 + u, -2 * u3 + 3 * u2,
                                     u3 - u2};
    });
    const std::string first = std::to_string(column);
    const std::string second = std::to_string(column + 1);
    plot.keys = {first, first + "'", second, second + "'"};
    return plot;
}

}  // namespace telvor
