#include "constructions/curve_analysis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "parallel/split_rows.h"
#include "state/sample_table.h"

namespace telvor {
namespace {

// Continuity is decided on values computed in 80-bit arithmetic from pixel coordinates: the
// longest chain (de Boor's 40 levels, a 41-point polynomial's products) leaves relative errors
// near 1e-16 of the magnitudes that meet at a joint, while a real jump between pieces of points
// with no two neighbours equal is a sizeable part of them. 1e-9, relative to those magnitudes,
// sits between the two with margins of several orders each way.
constexpr Extended kRelativeTolerance = 1e-9L;

Extended norm(const PlanePoint& p) {
    return std::hypot(p.x, p.y);
}

Extended cross(const PlanePoint& a, const PlanePoint& b) {
    return a.x * b.y - a.y * b.x;
}

// Whether two vectors agree within the tolerance relative to the larger of them and `floor`, the
// magnitude of what they were computed from.
bool same(const PlanePoint& a, const PlanePoint& b, Extended floor) {
    const Extended scale = std::max({norm(a), norm(b), floor});
    return norm({a.x - b.x, a.y - b.y}) <= kRelativeTolerance * scale;
}

// The five-point Gauss-Legendre rule over [a, b].
template <typename F>
Extended gauss5(const F& f, Extended a, Extended b) {
    static const std::array<Extended, 3> nodes{0.0L, 0.538469310105683091036314420700208805L,
                                               0.906179845938663992797626878299392965L};
    static const std::array<Extended, 3> weights{0.568888888888888888888888888888888889L,
                                                 0.478628670499366468041291514835638192L,
                                                 0.236926885056189087514264040719917363L};
    const Extended middle = (a + b) / 2;
    const Extended half = (b - a) / 2;
    Extended sum = weights[0] * f(middle);
    for (int i = 1; i < 3; ++i) {
        sum += weights[i] * (f(middle - half * nodes[i]) + f(middle + half * nodes[i]));
    }
    return sum * half;
}

// Halves [a, b] until the rule over the halves agrees with the rule over the whole to
// `tolerance`, which is shared among the parts by their widths, down to a floor far above the
// rounding noise of the sums (a kink of the speed where it vanishes converges slowly, hence the
// depth), and to the noise of the speed itself over the part's width: `noise` is how far apart
// two evaluations of the speed may lie for the same parameter, and no halving averages it away.
template <typename F>
Extended adaptive(const F& f, Extended a, Extended b, Extended whole, Extended tolerance,
                  Extended floor, Extended noise, int depth) {
    const Extended middle = (a + b) / 2;
    const Extended left = gauss5(f, a, middle);
    const Extended right = gauss5(f, middle, b);
    if (depth == 0 ||
        std::fabs(left + right - whole) <= std::max({tolerance, floor, noise * (b - a)})) {
        return left + right;
    }
    return adaptive(f, a, middle, left, tolerance / 2, floor, noise, depth - 1) +
           adaptive(f, middle, b, right, tolerance / 2, floor, noise, depth - 1);
}

// How far the speed's evaluations scatter: its differences between parameters too close for the
// curve to change, at the given ones, times a margin. An interpolation polynomial of high degree
// through equally spaced points sums basis values far larger than its own, and its slope carries
// their rounding (some 1e-4 of the speed at 41 points on a parabola).
template <typename F>
Extended speedNoise(const F& speed, const std::vector<Extended>& parameters, Extended nudge) {
    constexpr Extended kMargin = 8;
    Extended noise = 0;
    for (const Extended u : parameters) {
        noise = std::max(noise, std::fabs(speed(u + nudge) - speed(u)));
    }
    return kMargin * noise;
}

}  // namespace

Extended SignedCurvature(const PointDerivatives& d) {
    const Extended speedSquared = d.first.x * d.first.x + d.first.y * d.first.y;
    if (speedSquared == 0) {
        return std::numeric_limits<Extended>::quiet_NaN();
    }
    return cross(d.first, d.second) / (speedSquared * std::sqrt(speedSquared));
}

void RowDerivatives(const DifferentiableCurve& curve, std::vector<PointDerivatives>& rows) {
    rows.resize(static_cast<std::size_t>(curve.pieces) * kSampleRows);
    // A row of every piece after another: pieces of one construction often share what they make
    // of a parameter (the B-spline's weights).
    SplitRows(kSampleRows, [&curve, &rows](int first, int end) {
        for (int row = first; row < end; ++row) {
            for (int k = 0; k < curve.pieces; ++k) {
                rows[static_cast<std::size_t>(k) * kSampleRows + row] =
                    curve.at(k, curve.rowParameter(k, row));
            }
        }
    });
}

Extended PieceLengthAtRows(const DifferentiableCurve& curve, int piece,
                           const PointDerivatives* rows) {
    static_assert(kLastRow % 4 == 0, "Simpson's rule over every second row needs an even count");
    const Extended width = curve.end - curve.start;
    const Extended h = width / kLastRow;
    Extended everyRow = 0;
    Extended everySecond = 0;
    Extended farthest = 0;
    for (int r = 0; r <= kLastRow; ++r) {
        farthest = std::max(farthest, norm(rows[r].point));
        const Extended speed = norm(rows[r].first);
        const bool end = r == 0 || r == kLastRow;
        everyRow += speed * (end ? 1 : r % 2 == 1 ? 4 : 2);
        if (r % 2 == 0) {
            everySecond += speed * (end ? 1 : r % 4 == 2 ? 4 : 2);
        }
    }
    everyRow *= h / 3;
    everySecond *= 2 * h / 3;
    const Extended difference = std::fabs(everyRow - everySecond);
    // Simpson's error falls sixteenfold from every second row to every row: a fifteenth of the
    // difference is the error left in everyRow, and the improved sum is better still.
    const Extended improved = everyRow + (everyRow - everySecond) / 15;
    // Everyrow's error within 1e-8 of the length leaves two digits beyond the six shown, and the
    // improved sum has less; PieceLength's floor over its sixteen parts: the speed of a piece that
    // hardly moves is a difference of points far larger than itself.
    if (difference <= 15 * std::max(1e-8L * std::fabs(improved), 16 * farthest * 1e-14L)) {
        return improved;
    }
    std::vector<Extended> parameters;
    for (int r = 0; r <= kLastRow; r += kLastRow / 5) {
        parameters.push_back(curve.rowParameter(piece, r));
    }
    const auto speed = [&curve, piece](Extended u) { return norm(curve.at(piece, u).first); };
    // The difference weighs each speed by at most 2 h, 4 h / 3 on the whole: its noise stays
    // within twice the speed's noise over the piece.
    if (difference <= 2 * speedNoise(speed, parameters, h * 1e-12L) * width) {
        return improved;
    }
    return PieceLength(curve, piece);
}

Extended PieceLength(const DifferentiableCurve& curve, int piece) {
    const auto speed = [&curve, piece](Extended u) { return norm(curve.at(piece, u).first); };
    // Sixteen parts first, so that no feature between the first rule's nodes goes unseen; the
    // chord lengths set the scale of the tolerance.
    constexpr int kParts = 16;
    const Extended step = (curve.end - curve.start) / kParts;
    Extended chords = 0;
    Extended farthest = 0;
    for (int i = 0; i < kParts; ++i) {
        const PlanePoint a = curve.at(piece, curve.start + step * i).point;
        const PlanePoint b = curve.at(piece, curve.start + step * (i + 1)).point;
        chords += norm({b.x - a.x, b.y - a.y});
        farthest = std::max({farthest, norm(a), norm(b)});
    }
    // 1e-10 of the length in all leaves four digits beyond the six that are shown. The speed is
    // a difference of points, exact only to their rounding: no part's error is asked below 1e-14
    // of the points' magnitude (a piece that hardly moves, as at the end copies of a high
    // degree, is then as long as that noise, far below what is shown of the curve's length).
    const Extended tolerance = chords * 1e-10L / kParts;
    const Extended floor = farthest * 1e-14L;
    std::vector<Extended> ends;
    for (int i = 0; i <= kParts; ++i) {
        ends.push_back(curve.start + step * i);
    }
    const Extended noise = speedNoise(speed, ends, step * 1e-12L);
    Extended length = 0;
    for (int i = 0; i < kParts; ++i) {
        const Extended a = curve.start + step * i;
        const Extended b = a + step;
        length += adaptive(speed, a, b, gauss5(speed, a, b), tolerance, floor, noise, 20);
    }
    return length;
}

JointContinuity JointOf(const DifferentiableCurve& curve, int joint) {
    const PointDerivatives left = curve.at(joint - 1, curve.end);
    const PointDerivatives right = curve.at(joint, curve.start);
    // What the values at the joint are computed from sets the floor of each order's scale: the
    // point's and the first derivative's magnitudes for all three (a joint may lie at the origin),
    // and the second derivative's for the second.
    const Extended firstScale =
        std::max({norm(left.point), norm(right.point), norm(left.first), norm(right.first)});
    const Extended pointScale = firstScale;
    const Extended secondScale = std::max({firstScale, norm(left.second), norm(right.second)});
    JointContinuity j;
    if (!same(left.point, right.point, pointScale)) {
        return j;
    }
    j.c = 0;
    if (same(left.first, right.first, firstScale)) {
        j.c = 1;
        if (same(left.second, right.second, secondScale)) {
            j.c = 2;
        }
    }
    const Extended leftSpeed = norm(left.first);
    const Extended rightSpeed = norm(right.first);
    if (leftSpeed <= kRelativeTolerance * firstScale ||
        rightSpeed <= kRelativeTolerance * firstScale) {
        j.tangentVanishes = true;
        return j;
    }
    j.g = 0;
    const bool sameDirection =
        std::fabs(cross(left.first, right.first)) <= kRelativeTolerance * leftSpeed * rightSpeed &&
        left.first.x * right.first.x + left.first.y * right.first.y > 0;
    if (sameDirection) {
        j.g = 1;
        // A curvature is a second derivative over a squared speed: so is its noise.
        const Extended leftK = SignedCurvature(left);
        const Extended rightK = SignedCurvature(right);
        const Extended slowest = std::min(leftSpeed, rightSpeed);
        const Extended floor = secondScale / (slowest * slowest);
        if (std::fabs(leftK - rightK) <=
            kRelativeTolerance * std::max({std::fabs(leftK), std::fabs(rightK), floor})) {
            j.g = 2;
        }
    }
    // C^k with a tangent that does not vanish is G^k.
    j.g = std::max(j.g, j.c);
    return j;
}

CurveAnalysis AnalyseCurve(const DifferentiableCurve& curve) {
    std::vector<PointDerivatives> rows;
    RowDerivatives(curve, rows);
    return AnalyseCurve(curve, rows);
}

CurveAnalysis AnalyseCurve(const DifferentiableCurve& curve,
                           const std::vector<PointDerivatives>& rows) {
    CurveAnalysis analysis;
    for (int k = 0; k < curve.pieces; ++k) {
        analysis.pieceLengths.push_back(
            PieceLengthAtRows(curve, k, rows.data() + static_cast<std::size_t>(k) * kSampleRows));
        analysis.length += analysis.pieceLengths.back();
    }
    for (int joint = 1; joint < curve.pieces; ++joint) {
        analysis.joints.push_back(JointOf(curve, joint));
    }
    return analysis;
}

}  // namespace telvor
