#include <algorithm>
#include <cstdlib>

#include "references/construction_references.h"

namespace telvor::testing {
namespace {

struct Joined {
    long double x;
    long double y;
};

// Samples one piece with de Casteljau's triangle as written, levels 0..3.
bool samplePiece(const Joined* ctrl, int column, ReferenceRun& run) {
    for (int s = 0; s <= 100; ++s) {
        const double u = ReferenceParameter(s);
        long double bx[4][4];
        long double by[4][4];
        for (int i = 0; i <= 3; ++i) {
            bx[0][i] = ctrl[i].x;
            by[0][i] = ctrl[i].y;
        }
        for (int r = 1; r <= 3; ++r) {
            for (int i = 0; i <= 3 - r; ++i) {
                bx[r][i] = (1 - static_cast<long double>(u)) * bx[r - 1][i] + bx[r - 1][i + 1] * u;
                by[r][i] = (1 - static_cast<long double>(u)) * by[r - 1][i] + by[r - 1][i + 1] * u;
            }
        }
        volatile long double x = bx[3][0];
        volatile long double y = by[3][0];
        run.error = FpuFailure();
        if (!run.error.empty()) {
            return false;
        }
        run.store(s, column, x, y);
    }
    return true;
}

// The arithmetic written plainly: the whole joined polygon Q, each inner pair computed from the
// piece before, each piece sampled as soon as its four points exist. The first four slots are
// read whatever `last` is.
ReferenceRun referencePiecewise(const std::vector<TPoint>& slots, int last, double beta1,
                                double beta2) {
    std::vector<Joined> q(3 * 40);
    for (int i = 0; i <= 3; ++i) {
        q[i] = {static_cast<long double>(slots[i].X), static_cast<long double>(slots[i].Y)};
    }
    ReferenceRun run;
    run.segmentCount = last - 2;
    ClearFpuFlags();
    if (!samplePiece(&q[0], 0, run)) {
        return run;
    }
    for (int k = 1; k <= last - 3; ++k) {
        const long double b1 = beta1;
        const long double b2 = beta2;
        const long double c1 = 2 * b1 + (2 * b1) * b1 + b2 / 2;
        const long double c2 = 2 * b1 + 1 + b1 * b1 + b2 / 2;
        volatile long double coordinates[4] = {
            (q[3 * k].x - q[3 * k - 1].x) * b1 + q[3 * k].x,
            (q[3 * k].y - q[3 * k - 1].y) * b1 + q[3 * k].y,
            (b1 * b1) * q[3 * k - 2].x - c1 * q[3 * k - 1].x + c2 * q[3 * k].x,
            (b1 * b1) * q[3 * k - 2].y - c1 * q[3 * k - 1].y + c2 * q[3 * k].y,
        };
        run.error = FpuFailure();
        if (!run.error.empty()) {
            return run;
        }
        q[3 * k + 1] = {coordinates[0], coordinates[1]};
        q[3 * k + 2] = {coordinates[2], coordinates[3]};
        q[3 * k + 3] = {static_cast<long double>(slots[k + 3].X),
                        static_cast<long double>(slots[k + 3].Y)};
        if (!samplePiece(&q[3 * k], k, run)) {
            return run;
        }
    }
    return run;
}

}  // namespace

// With fewer than four points the first four slots are read all the same; those past the points
// hold the mark that MarkedState leaves there.
ReferenceRun ReferencePiecewiseBezier(const std::vector<TPoint>& points, const FieldTexts& fields) {
    std::vector<TPoint> slots = points;
    slots.resize(std::max<std::size_t>(points.size(), 4), kUntouchedSlot);
    return referencePiecewise(slots, static_cast<int>(points.size()) - 1,
                              std::strtod(fields.e1.c_str(), nullptr),
                              std::strtod(fields.e2.c_str(), nullptr));
}

}  // namespace telvor::testing
