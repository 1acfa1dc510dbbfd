/*
 * Computes the interpolating polynomial in Newton's form: the difference table is built once, and
 * its diagonal then supplies the coefficients at each x.
 */
#include "references/construction_references.h"

namespace telvor::testing {

// The arithmetic written plainly: the full difference table, then each term on its own.
ReferenceRun ReferenceNewton(const std::vector<TPoint>& points, const FieldTexts&) {
    const int n = static_cast<int>(points.size()) - 1;
    long double d[41][41];
    for (int i = 0; i <= n; ++i) {
        d[i][0] = points[i].Y;
    }
    for (int j = 1; j <= n; ++j) {
        for (int i = j; i <= n; ++i) {
            // Entry (i, j) spans points i - j to i, whose X must differ. Points (0, 1) and (2, 5)
            // give (5 - 1) / 2 = 2.
            d[i][j] = (d[i][j - 1] - d[i - 1][j - 1]) /
                      static_cast<long double>(points[i].X - points[i - j].X);
        }
    }
    return ReferenceGraph([&](double x) {
        long double y = 0;
        for (int i = 0; i <= n; ++i) {
            double term = static_cast<double>(d[i][i]);
            for (int k = 0; k < i; ++k) {
                term = static_cast<double>((static_cast<long double>(x) - points[k].X) * term);
            }
            y = y + term;
        }
        return y;
    });
}

}  // namespace telvor::testing
