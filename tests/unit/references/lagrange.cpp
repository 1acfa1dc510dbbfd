/*
 * Computes the interpolating polynomial at each x that ReferenceGraph asks for, as the sum of
 * every point's Y times its basis value.
 */
#include "references/construction_references.h"

namespace telvor::testing {

// The arithmetic written plainly, one basis value after the other.
ReferenceRun ReferenceLagrange(const std::vector<TPoint>& points, const FieldTexts&) {
    const int n = static_cast<int>(points.size()) - 1;
    return ReferenceGraph([&](double x) {
        long double y = 0;
        for (int j = 0; j <= n; ++j) {
            double L = 1.0;
            for (int k = 0; k <= n; ++k) {
                if (k == j) {
                    continue;
                }
                const long double num = (static_cast<long double>(x) - points[k].X) * L;
                // Multiplies before dividing and rounds to double at each step; another order
                // could change the last bits.
                L = static_cast<double>(num / static_cast<long double>(points[j].X - points[k].X));
            }
            y = y + static_cast<long double>(points[j].Y) * L;
        }
        return y;
    });
}

}  // namespace telvor::testing
