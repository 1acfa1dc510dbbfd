/*
 * Computes the reference C2 spline by solving a tridiagonal system for the slopes at the points,
 * then sampling each piece as a cubic through its two end points with those slopes. Elimination
 * runs forward and substitution backward, and x and y share the factors g. At least two points are
 * needed.
 */
#include "references/construction_references.h"

namespace telvor::testing {

// The arithmetic written plainly, coordinate arrays first, then piece by piece and row by row.
ReferenceRun ReferenceC2Spline(const std::vector<TPoint>& points, const FieldTexts&) {
    const int n = static_cast<int>(points.size()) - 1;
    int x[41], y[41];
    for (int i = 0; i <= n; ++i) {
        x[i] = points[i].X;
        y[i] = points[i].Y;
    }
    long double g[41], rx[41], ry[41], Dx[41], Dy[41];
    // For n = 2 the factors are 1/2, 1/(4 - 1/2) = 2/7 and 1/(2 - 2/7) = 7/12.
    g[0] = 0.5L;
    for (int i = 1; i <= n - 1; ++i) {
        g[i] = 1.0L / (4.0L - g[i - 1]);
    }
    g[n] = 1.0L / (2.0L - g[n - 1]);

    rx[0] = static_cast<long double>(3 * (x[1] - x[0])) * g[0];
    ry[0] = static_cast<long double>(3 * (y[1] - y[0])) * g[0];
    for (int i = 1; i <= n - 1; ++i) {
        rx[i] = (static_cast<long double>(3 * (x[i + 1] - x[i - 1])) - rx[i - 1]) * g[i];
        ry[i] = (static_cast<long double>(3 * (y[i + 1] - y[i - 1])) - ry[i - 1]) * g[i];
    }
    rx[n] = (static_cast<long double>(3 * (x[n] - x[n - 1])) - rx[n - 1]) * g[n];
    ry[n] = (static_cast<long double>(3 * (y[n] - y[n - 1])) - ry[n - 1]) * g[n];

    Dx[n] = rx[n];
    Dy[n] = ry[n];
    // Runs downward because each slope needs the one after it.
    for (int i = n - 1; i >= 0; --i) {
        Dx[i] = rx[i] - g[i] * Dx[i + 1];
        Dy[i] = ry[i] - g[i] * Dy[i + 1];
    }

    ReferenceRun run;
    run.segmentCount = n;
    for (int k = 0; k <= n - 1; ++k) {
        for (int t = 0; t <= 100; ++t) {
            const double u = ReferenceParameter(t);
            const long double uu = static_cast<long double>(u) * u;
            const long double uuu = uu * u;
            // At u = 1 the terms add up to x[k + 1], so neighboring pieces meet.
            const long double c2x = (3 * (x[k + 1] - x[k]) - 2.0L * Dx[k]) - Dx[k + 1];
            const long double c3x = (2 * (x[k] - x[k + 1]) + Dx[k]) + Dx[k + 1];
            const long double c2y = (3 * (y[k + 1] - y[k]) - 2.0L * Dy[k]) - Dy[k + 1];
            const long double c3y = (2 * (y[k] - y[k + 1]) + Dy[k]) + Dy[k + 1];
            run.store(t, k, ((Dx[k] * u + x[k]) + uu * c2x) + uuu * c3x,
                      ((Dy[k] * u + y[k]) + uu * c2y) + uuu * c3y);
        }
    }
    return run;
}

}  // namespace telvor::testing
