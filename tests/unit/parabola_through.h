#pragma once

#include <vector>

#include "state/point.h"

namespace telvor::testing {

// The graph y = a x^2 + b x + c through three points of different x, by Cramer's rule: the
// independent reference for the curvature and length of a quadratic Lagrange or Newton curve.
struct Parabola {
    long double a;
    long double b;
    long double c;
};

inline Parabola ParabolaThrough(const std::vector<TPoint>& points) {
    long double m[3][4];
    for (int i = 0; i < 3; ++i) {
        const long double x = points[i].X;
        m[i][0] = x * x, m[i][1] = x, m[i][2] = 1, m[i][3] = points[i].Y;
    }
    const auto det = [&m](int c0, int c1, int c2) {
        return m[0][c0] * (m[1][c1] * m[2][c2] - m[1][c2] * m[2][c1]) -
               m[0][c1] * (m[1][c0] * m[2][c2] - m[1][c2] * m[2][c0]) +
               m[0][c2] * (m[1][c0] * m[2][c1] - m[1][c1] * m[2][c0]);
    };
    const long double d = det(0, 1, 2);
    return {det(3, 1, 2) / d, det(0, 3, 2) / d, det(0, 1, 3) / d};
}

}  // namespace telvor::testing
