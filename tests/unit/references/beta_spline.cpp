#include <cstdlib>

#include "references/construction_references.h"

namespace telvor::testing {

// The arithmetic written plainly: piece after piece, row after row, the numerators and delta
// formed where they are used, each numerator the sum of its terms from t^3 down; x then y,
// stopping at the first failure.
ReferenceRun ReferenceBetaSpline(const std::vector<TPoint>& points, const FieldTexts& fields) {
    const double beta1 = std::strtod(fields.e1.c_str(), nullptr);
    const double beta2 = std::strtod(fields.e2.c_str(), nullptr);
    const int n = static_cast<int>(points.size()) - 1;
    std::vector<TPoint> q(2, points.front());  // q[j + 2] is Q[j], the end points tripled
    q.insert(q.end(), points.begin(), points.end());
    q.push_back(points.back());
    q.push_back(points.back());

    ReferenceRun run;
    run.segmentCount = n + 2;
    ClearFpuFlags();
    for (int k = 0; k <= n + 1; ++k) {
        for (int i = 0; i <= 100; ++i) {
            const double t = ReferenceParameter(i);
            const long double b1 = beta1;
            const long double b2 = beta2;
            const long double sq = b1 * b1;
            const long double cu = sq * b1;
            const long double t2 = static_cast<long double>(t) * t;
            const long double t3 = t2 * t;
            const long double numerators[4] = {
                (-2 * cu) * t3 + (6 * cu) * t2 + (-6 * cu) * t + 2 * cu,
                (2 * (cu + sq + b1 + b2)) * t3 + (-3 * (2 * cu + 2 * sq + b2)) * t2 +
                    (6 * (cu - b1)) * t + (4 * sq + 4 * b1 + b2),
                (-2 * (sq + b1 + b2 + 1)) * t3 + (3 * (2 * sq + b2)) * t2 + (6 * b1) * t + 2,
                2 * t3,
            };
            const long double delta = 2 * cu + 4 * sq + 4 * b1 + b2 + 2;
            for (const bool y : {false, true}) {
                volatile long double quotient = ReferenceBlend(numerators, &q[k], y) / delta;
                if (!run.storeUnlessFailed(i, k, y, quotient)) {
                    return run;
                }
            }
        }
    }
    return run;
}

}  // namespace telvor::testing
