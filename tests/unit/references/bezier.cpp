/*
 * Computes the reference Bezier curve by de Casteljau's scheme: level 0 holds the points, each
 * later level blends neighbors of the level before, and the single value of level n is stored for
 * each of the 101 parameters.
 */
#include "references/construction_references.h"

namespace telvor::testing {

// The arithmetic written plainly, with the whole triangle of levels kept.
ReferenceRun ReferenceBezier(const std::vector<TPoint>& points, const FieldTexts&) {
    const int n = static_cast<int>(points.size()) - 1;
    // Room for at most 41 points.
    long double bx[41][41];
    long double by[41][41];
    for (int i = 0; i <= n; ++i) {
        bx[0][i] = points[i].X;
        by[0][i] = points[i].Y;
    }
    ReferenceRun run;
    run.segmentCount = 1;
    for (int t = 0; t <= 100; ++t) {
        const double u = ReferenceParameter(t);
        for (int r = 1; r <= n; ++r) {
            for (int i = 0; i <= n - r; ++i) {
                bx[r][i] = (1.0L - u) * bx[r - 1][i] + bx[r - 1][i + 1] * u;
                by[r][i] = (1.0L - u) * by[r - 1][i] + by[r - 1][i + 1] * u;
            }
        }
        run.store(t, 0, bx[n][0], by[n][0]);
    }
    return run;
}

}  // namespace telvor::testing
