#include "constructions/piecewise_bezier.h"

#include <algorithm>
#include <cmath>

#include "constructions/abscissa.h"
#include "constructions/de_casteljau.h"
#include "parallel/split_rows.h"

namespace telvor {
namespace {

// The conditions at a joint: the first derivative leaving the joint is beta1 times the one
// arriving, the second is beta1^2 times the one arriving plus beta2 times the first. They fix the
// two inner points of the next piece from the three points before the joint and the joint
// itself, one coordinate at a time.
struct BetaJoint {
    BetaJoint(double beta1, double beta2)
        : b1(beta1),
          b2(beta2),
          c1(((2 * b1) + (2 * b1) * b1) + b2 / 2),
          c2(((2 * b1 + 1) + b1 * b1) + b2 / 2) {}

    // The first inner point, from the point before the joint and the joint q.
    Extended first(Extended before, Extended q) const { return (q - before) * b1 + q; }
    // The second inner point, from the two points before the joint and the joint q.
    Extended second(Extended twoBefore, Extended before, Extended q) const {
        return ((b1 * b1) * twoBefore - c1 * before) + c2 * q;
    }

    Extended b1;
    Extended b2;
    Extended c1;
    Extended c2;
};

bool isFinite(const PlanePoint& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// The joined control polygon Q: piece m has the control points Q[3m..3m + 3]. Q[0..3] are the
// first four point slots (stale ones too, with fewer than four points); for k = 1..L - 3 the
// inner points Q[3k + 1], Q[3k + 2] follow from the previous piece by the joint's conditions and
// Q[3k + 3] := Points[k + 3]. It ends before a pair of inner points that leaves the extended
// range: from finite points and weights only an overflow gives a value that is not finite.
struct JoinedPolygon {
    Polyline q;
    bool overflow = false;

    int pieces() const { return static_cast<int>(q.size() - 1) / 3; }
};

JoinedPolygon joinedPolygon(const ConstructionInputs& in, double beta1, double beta2) {
    const BetaJoint joint(beta1, beta2);
    JoinedPolygon joined;
    Polyline& q = joined.q;
    for (int i = 0; i <= 3; ++i) {
        q.push_back(ToPlane(in.Points[i]));
    }
    for (int k = 1; k <= in.LastIndex - 3; ++k) {
        const int j = 3 * k;
        const PlanePoint first{joint.first(q[j - 1].x, q[j].x), joint.first(q[j - 1].y, q[j].y)};
        const PlanePoint second{joint.second(q[j - 2].x, q[j - 1].x, q[j].x),
                                joint.second(q[j - 2].y, q[j - 1].y, q[j].y)};
        if (!isFinite(first) || !isFinite(second)) {
            joined.overflow = true;
            break;
        }
        q.push_back(first);
        q.push_back(second);
        q.push_back(ToPlane(in.Points[k + 3]));
    }
    return joined;
}

// Every level of de Casteljau's triangle is a convex combination of the level below, so pieces
// whose control points lie below 2^16380 in magnitude, a quarter of the extended range, cannot
// overflow.
bool samplesStayFinite(const Polyline& q) {
    const Extended bound = std::ldexp(1.0L, 16380);
    return std::all_of(q.begin(), q.end(), [bound](const PlanePoint& p) {
        return std::fabs(p.x) < bound && std::fabs(p.y) < bound;
    });
}

// Samples rows first..end-1 of the cubic Bezier piece over ctrl[0..3] into column c, by de
// Casteljau's algorithm. Within the range of the extended format no step fails; a value that
// leaves it turns every later level, and so the sample, infinite or NaN, which ends the run
// before that row is stored.
void samplePiece(const PlanePoint* ctrl, Curve& out, int c, int first, int end) {
    for (int row = first; row < end; ++row) {
        const PlanePoint point = CubicCasteljauPointFast(ctrl, RowParameter(row));
        if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
            throw TelvorError(ErrorCode::Overflow);
        }
        out.SampleX[row][c] = point.x;
        out.SampleY[row][c] = point.y;
    }
}

}  // namespace

// Plan:
//  1. beta1 from E1, then beta2 from E2, doubles;
//  2. SegmentCount := L - 2 for L = LastIndex (0 or -1 with fewer than four points: nothing is
//     drawn, though column 0 is still sampled from the first four slots);
//  3. the joined control polygon Q, piece m over Q[3m..3m + 3];
//  4. each piece sampled into its column.
// The inner points grow along the chain and nothing bounds them. A value beyond the extended
// range ends the run with an overflow; the columns before it stay written.
//
// The joined polygon comes first, up to the pair that overflows, then the pieces before that
// pair are sampled, then the overflow is reported: the samples written are the same as with each
// piece sampled as soon as its points exist. Where no sample can overflow, the rows are
// independent and two threads share them; otherwise one thread samples piece after piece, so
// that a failure leaves exactly the samples before it.
void PiecewiseBezier(const ConstructionInputs& in, Curve& out) {
    const double beta1 = in.Fields.alfaBeta1.value();
    const double beta2 = in.Fields.beta2.value();
    out.SegmentCount = in.LastIndex - 2;
    const JoinedPolygon joined = joinedPolygon(in, beta1, beta2);
    const int pieces = joined.pieces();
    const auto sampleRows = [&joined, &out, pieces](int first, int end) {
        for (int k = 0; k < pieces; ++k) {
            samplePiece(&joined.q[3 * k], out, k, first, end);
        }
    };
    if (samplesStayFinite(joined.q)) {
        SplitRows(kSampleRows, sampleRows);
    } else {
        sampleRows(0, kSampleRows);
    }
    if (joined.overflow) {
        throw TelvorError(ErrorCode::Overflow);
    }
}

Polyline PiecewiseBezierPolygon(const ConstructionInputs& in) {
    return joinedPolygon(in, in.Fields.alfaBeta1.value(), in.Fields.beta2.value()).q;
}

ConstructionAtT PiecewiseBezierAt(const ConstructionInputs& in, int column, int row) {
    ConstructionAtT at;
    at.pieceBand = true;
    at.net = joinedPolygon(in, in.Fields.alfaBeta1.value(), in.Fields.beta2.value()).q;
    for (std::size_t i = 4; i < at.net.size(); ++i) {
        if (i % 3 != 0) {
            at.netPoints.push_back(at.net[i]);
        }
    }
    const auto piece = at.net.begin() + 3 * column;
    at.levels = CasteljauLevels(Polyline(piece, piece + 4), row);
    at.point = at.levels.back().front();
    return at;
}

BlendingFunctions PiecewiseBezierBlending(const ConstructionInputs&, int column, int samples) {
    BlendingFunctions plot;
    plot.values = BernsteinFunctions(3, samples);
    // Piece 0 takes the points 0..3; piece k the point k + 2, the two inner points of its joint
    // and the point k + 3.
    plot.keys = column == 0 ? PointKeys(0, 4)
                            : std::vector<std::string>{std::to_string(column + 2), "*", "*",
                                                       std::to_string(column + 3)};
    return plot;
}

}  // namespace telvor
