#include <cstdlib>

#include "references/construction_references.h"

namespace telvor::testing {

// The arithmetic written plainly: piece after piece, row after row, each weight formed where it
// is used as the sum of its terms from t^3 down, x then y, stopping at the first failure.
ReferenceRun ReferenceCardinal(const std::vector<TPoint>& points, const FieldTexts& fields) {
    const double alpha = std::strtod(fields.e1.c_str(), nullptr);
    const int n = static_cast<int>(points.size()) - 1;
    std::vector<TPoint> q;  // q[j + 1] is Q[j], the end points doubled
    q.push_back(points.front());
    q.insert(q.end(), points.begin(), points.end());
    q.push_back(points.back());

    ReferenceRun run;
    run.segmentCount = n;
    ClearFpuFlags();
    for (int k = 0; k <= n - 1; ++k) {
        for (int i = 0; i <= 100; ++i) {
            const double t = ReferenceParameter(i);
            const long double a = alpha;
            const long double t2 = static_cast<long double>(t) * t;
            const long double t3 = t2 * t;
            const long double w[4] = {
                (-a) * t3 + (2 * a) * t2 + (-a) * t,
                (2 - a) * t3 + (a - 3) * t2 + 1,
                (a - 2) * t3 + (3 - 2 * a) * t2 + a * t,
                a * t3 + (-a) * t2,
            };
            for (const bool y : {false, true}) {
                if (!run.storeUnlessFailed(i, k, y, ReferenceBlend(w, &q[k], y))) {
                    return run;
                }
            }
        }
    }
    return run;
}

}  // namespace telvor::testing
