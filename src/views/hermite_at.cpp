#include "views/hermite_at.h"

#include <cstdint>
#include <vector>

#include "curves/abscissa.h"

namespace telvor {
namespace {

using Coordinate = std::int32_t TPoint::*;

// The eliminated coefficients of the tridiagonal system (rows 2 1 / 1 4 1 / 1 2); they fall
// from 0.5 towards 2 - sqrt(3), so no divisor comes near zero.
std::vector<Extended> eliminationCoefficients(int n) {
    std::vector<Extended> gamma(n + 1);
    gamma[0] = 0.5L;
    for (int i = 1; i < n; ++i) {
        gamma[i] = 1.0L / (4.0L - gamma[i - 1]);
    }
    gamma[n] = 1.0L / (2.0L - gamma[n - 1]);
    return gamma;
}

// The derivatives D at the points for one coordinate c with natural ends: forward elimination
// of the right-hand sides 3 (c_1 - c_0), 3 (c_{i+1} - c_{i-1}), 3 (c_n - c_{n-1}), then back
// substitution.
std::vector<Extended> derivatives(const PointSlots& p, Coordinate c, int n,
                                  const std::vector<Extended>& gamma) {
    std::vector<Extended> r(n + 1);
    r[0] = Extended(3 * (p[1].*c - p[0].*c)) * gamma[0];
    for (int i = 1; i < n; ++i) {
        r[i] = (Extended(3 * (p[i + 1].*c - p[i - 1].*c)) - r[i - 1]) * gamma[i];
    }
    r[n] = (Extended(3 * (p[n].*c - p[n - 1].*c)) - r[n - 1]) * gamma[n];
    std::vector<Extended> d(n + 1);
    d[n] = r[n];
    for (int i = n - 1; i >= 0; --i) {
        d[i] = r[i] - gamma[i] * d[i + 1];
    }
    return d;
}

struct Cubic {
    Extended value;
    Extended slope;
};

// c(u) = ((D_k u + c_k) + u^2 c2) + u^3 c3, summed in this order, with
// c2 = (3 delta - 2 D_k) - D_{k+1} and c3 = (2 (c_k - c_{k+1}) + D_k) + D_{k+1}.
Cubic hermite(int start, int end, Extended dStart, Extended dEnd, double u) {
    const Extended c2 = (Extended(3 * (end - start)) - 2.0L * dStart) - dEnd;
    const Extended c3 = (Extended(2 * (start - end)) + dStart) + dEnd;
    const Extended square = Extended(u) * u;
    const Extended cube = square * u;
    return {((dStart * u + start) + square * c2) + cube * c3,
            (dStart + 2 * c2 * u) + 3 * c3 * square};
}

}  // namespace

HermiteAt C2SplineAt(const EditorState& s, int column, int row) {
    const int n = s.LastIndex;
    const int k = column;
    const std::vector<Extended> gamma = eliminationCoefficients(n);
    const std::vector<Extended> dx = derivatives(s.Points, &TPoint::X, n, gamma);
    const std::vector<Extended> dy = derivatives(s.Points, &TPoint::Y, n, gamma);
    const double u = RowParameter(row);
    const TPoint start = s.Points[k];
    const TPoint end = s.Points[k + 1];
    const Cubic x = hermite(start.X, end.X, dx[k], dx[k + 1], u);
    const Cubic y = hermite(start.Y, end.Y, dy[k], dy[k + 1], u);
    return {
        start, end, {dx[k], dy[k]}, {dx[k + 1], dy[k + 1]}, {x.value, y.value}, {x.slope, y.slope}};
}

}  // namespace telvor
