#include <cstdlib>
#include <memory>

#include "references/construction_references.h"
#include "state/parameters.h"

namespace telvor::testing {
namespace {

// De Boor's table as written: level r, index j = -40..80 (stored at j + 40).
struct DeBoorTable {
    long double x[kMaxDegree + 1][121];
    long double y[kMaxDegree + 1][121];
};

}  // namespace

// The arithmetic written plainly: the whole table of levels, the knots as a table of extended
// integers, the weight's zero guard, piece after piece and row after row. The degree is E3 as
// a whole number.
ReferenceRun ReferenceBSpline(const std::vector<TPoint>& points, const FieldTexts& fields) {
    const int p = std::atoi(fields.e3.c_str());
    const int L = static_cast<int>(points.size()) - 1;
    const int M = L + p - 1;
    auto d = std::make_unique<DeBoorTable>();
    long double knots[200];
    const auto t_ = [&](int i) -> long double& { return knots[i + 60]; };
    for (int i = -60; i < 140; ++i) {
        t_(i) = i;
    }
    for (int j = 0; j <= L; ++j) {
        d->x[0][j + 40] = points[j].X;
        d->y[0][j + 40] = points[j].Y;
    }
    for (int j = -p; j <= -1; ++j) {
        d->x[0][j + 40] = points[0].X;
        d->y[0][j + 40] = points[0].Y;
    }
    for (int j = L + 1; j <= L + p; ++j) {
        d->x[0][j + 40] = points[L].X;
        d->y[0][j + 40] = points[L].Y;
    }
    ReferenceRun run;
    run.segmentCount = M;
    for (int k = 1; k <= M; ++k) {
        for (int s = 0; s <= 100; ++s) {
            const double t = static_cast<double>(((t_(k + 1) - t_(k)) * s) / 100.0L + t_(k));
            for (int r = 1; r <= p; ++r) {
                for (int j = k - p + r; j <= k; ++j) {
                    double alpha = 0;
                    if (t_(j + p - r + 1) != t_(j)) {
                        alpha = static_cast<double>((t - t_(j)) / (t_(j + p - r + 1) - t_(j)));
                    }
                    d->x[r][j + 40] =
                        (1 - static_cast<long double>(alpha)) * d->x[r - 1][j - 1 + 40] +
                        alpha * d->x[r - 1][j + 40];
                    d->y[r][j + 40] =
                        (1 - static_cast<long double>(alpha)) * d->y[r - 1][j - 1 + 40] +
                        alpha * d->y[r - 1][j + 40];
                }
            }
            run.store(s, k - 1, d->x[p][k + 40], d->y[p][k + 40]);
        }
    }
    return run;
}

}  // namespace telvor::testing
