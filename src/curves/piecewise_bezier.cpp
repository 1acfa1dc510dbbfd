#include "curves/piecewise_bezier.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "curves/abscissa.h"
#include "curves/beta_joint.h"
#include "curves/cubic_blend.h"
#include "curves/split_rows.h"

namespace telvor {
namespace {

struct ExtPoint {
    Extended x;
    Extended y;
};

ExtPoint extended(TPoint p) {
    return {static_cast<Extended>(p.X), static_cast<Extended>(p.Y)};
}

bool isFinite(const ExtPoint& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Every level of de Casteljau's triangle is a convex combination of the level below, so pieces
// whose control points lie below 2^16380 in magnitude, a quarter of the extended range, cannot
// overflow.
bool samplesStayFinite(const ExtPoint* q, int count) {
    const Extended bound = std::ldexp(1.0L, 16380);
    return std::all_of(q, q + count, [bound](const ExtPoint& p) {
        return std::fabs(p.x) < bound && std::fabs(p.y) < bound;
    });
}

// The joined control polygon holds 3 L - 5 points for L = LastIndex, and at least the first
// piece's four.
constexpr int kMaxJoined = 3 * (kMaxPoints - 1) - 5;

// Samples rows first..end-1 of the cubic Bezier piece over ctrl[0..3] into column c, by de
// Casteljau's algorithm with the levels rebuilt for every row (in place: entry i reads the old
// entries i and i + 1). Within the range of the extended format no step fails; a value that
// leaves it turns every later level, and so the sample, infinite or NaN, which ends the run
// before that row is stored.
void samplePiece(const ExtPoint* ctrl, EditorState& s, int c, int first, int end) {
    for (int row = first; row < end; ++row) {
        const double u = RowParameter(row);
        const Extended keep = 1 - Extended{u};
        Extended bx[4] = {ctrl[0].x, ctrl[1].x, ctrl[2].x, ctrl[3].x};
        Extended by[4] = {ctrl[0].y, ctrl[1].y, ctrl[2].y, ctrl[3].y};
        for (int r = 1; r <= 3; ++r) {
            for (int i = 0; i <= 3 - r; ++i) {
                bx[i] = keep * bx[i] + bx[i + 1] * u;
                by[i] = keep * by[i] + by[i + 1] * u;
            }
        }
        if (!std::isfinite(bx[0]) || !std::isfinite(by[0])) {
            throw TelvorError(kOverflow);
        }
        s.SampleX[row][c] = bx[0];
        s.SampleY[row][c] = by[0];
    }
}

}  // namespace

// Plan:
//  1. beta1 from E1, then beta2 from E2, doubles;
//  2. SegmentCount := L - 2 for L = LastIndex (0 or -1 with fewer than four points: nothing is
//     drawn, though column 0 is still sampled from the first four slots);
//  3. Q[0..3] := Points[0..3], sampled into column 0;
//  4. for k = 1..L - 3: the inner points Q[3k + 1], Q[3k + 2] from the previous piece by the
//     beta constraints, Q[3k + 3] := Points[k + 3], and the piece sampled into column k.
// The inner points grow along the chain and nothing bounds them. A value beyond the extended
// range ends the run with an overflow; the columns before it stay written.
//
// The joined polygon comes first, up to the pair that overflows, then the pieces before that
// pair are sampled, then the overflow is reported: the samples written are the same as with each
// piece sampled as soon as its points exist. Where no sample can overflow, the rows are
// independent and two threads share them; otherwise one thread samples piece after piece, so
// that a failure leaves exactly the samples before it.
void PiecewiseBezier(EditorState& s) {
    const double beta1 = ReadReal(s, ParameterField::E1);
    const double beta2 = ReadReal(s, ParameterField::E2);
    const int last = s.LastIndex;
    s.SegmentCount = last - 2;

    std::array<ExtPoint, kMaxJoined> q;
    for (int i = 0; i <= 3; ++i) {
        q[i] = extended(s.Points[i]);
    }
    const BetaJoint joint(beta1, beta2);
    int pieces = 1;
    bool overflow = false;
    for (int k = 1; k <= last - 3; ++k) {
        const int j = 3 * k;
        q[j + 1].x = joint.first(q[j - 1].x, q[j].x);
        q[j + 1].y = joint.first(q[j - 1].y, q[j].y);
        q[j + 2].x = joint.second(q[j - 2].x, q[j - 1].x, q[j].x);
        q[j + 2].y = joint.second(q[j - 2].y, q[j - 1].y, q[j].y);
        // From finite points and weights only an overflow gives a value that is not finite.
        if (!isFinite(q[j + 1]) || !isFinite(q[j + 2])) {
            overflow = true;
            break;
        }
        q[j + 3] = extended(s.Points[k + 3]);
        pieces = k + 1;
    }

    const auto sampleRows = [&s, &q, pieces](int first, int end) {
        for (int k = 0; k < pieces; ++k) {
            samplePiece(&q[3 * k], s, k, first, end);
        }
    };
    if (samplesStayFinite(q.data(), 3 * pieces + 1)) {
        SplitRows(kSampleRows, sampleRows);
    } else {
        sampleRows(0, kSampleRows);
    }
    if (overflow) {
        throw TelvorError(kOverflow);
    }
}

}  // namespace telvor
