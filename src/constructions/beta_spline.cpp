#include "constructions/beta_spline.h"

#include <array>

namespace telvor {
namespace {

// The polygon with its end points tripled: piece k blends Q[k-2..k+1].
constexpr int kEndCopies = 2;

// delta is taken as it comes: when it is zero the first division fails, as zero over zero (an
// invalid operation) or else as a division by zero. The failure is named here, before the
// division, so that the run ends at that very sample. Inline: it runs for every coordinate of
// every sample.
inline Extended divideByDenominator(double sum, Extended delta) {
    if (delta == 0) {
        throw TelvorError(sum == 0 ? ErrorCode::InvalidOperation : ErrorCode::DivisionByZero);
    }
    return sum / delta;
}

}  // namespace

// Plan:
//  1. SegmentCount := LastIndex + 2, before the fields are read (a failed reading leaves it so);
//  2. beta1 from E1, then beta2 from E2, doubles;
//  3. the polygon with its end points tripled: Q[-2] = Q[-1] = Points[0], and the last point
//     twice after it;
//  4. piece k blends Q[k-2..k+1] with the row's numerators, the sum rounded to double after every
//     term, then divides by delta in extended; x then y, piece by piece, row by row.
// A failure ends the run at that sample; the samples before it stay written. With 41 points the
// 42 pieces fill columns 0..41 of the table. Where no sample can fail (delta is not zero and no
// sum can overflow) the order is free: row by row, each row's numerators read once for all
// pieces, and two threads share the rows. Otherwise one thread takes the samples in order, so
// that a failure leaves exactly the samples before it. A non-zero delta is at least 2^-63 (its
// last step adds 2 to an extended value), so no quotient of a finite sum overflows.
void BetaSpline(const ConstructionInputs& in, Curve& out) {
    const int n = in.LastIndex;
    out.SegmentCount = n + 2;
    const double beta1 = in.Fields.alfaBeta1.value();
    const double beta2 = in.Fields.beta2.value();
    const LengthenedPolygon<kEndCopies> q(in);

    const BetaShape shape = BetaShapeOf(beta1, beta2);
    const Extended delta = BetaDenominator(shape);
    const std::array<RowWeights, kSampleRows> numerators =
        EveryRow([&shape](double t) { return BetaNumerators(shape, t); });
    // Piece k's sample at row i; x before y, so that a failure of y leaves x written.
    FillPieces(numerators, n + 2, delta != 0 && BlendsStayFinite(numerators, q),
               [&q, &out, delta](int k, int i, const RowWeights& w) {
                   const auto [a, b, c, d] = q.piece(k);
                   const double x = BlendCoordinate(w, a.X, b.X, c.X, d.X);
                   out.SampleX[i][k] = divideByDenominator(x, delta);
                   const double y = BlendCoordinate(w, a.Y, b.Y, c.Y, d.Y);
                   out.SampleY[i][k] = divideByDenominator(y, delta);
               });
}

BetaShape BetaShapeOf(double beta1, double beta2) {
    const Extended b1 = beta1;
    const Extended b1sq = b1 * b1;
    return {b1, b1sq, b1sq * b1, beta2};
}

// delta = 2 b1^3 + 4 b1^2 + 4 b1 + b2 + 2, added left to right.
Extended BetaDenominator(const BetaShape& g) {
    return (((2 * g.b1cu + 4 * g.b1sq) + 4 * g.b1) + g.b2) + 2;
}

// Each numerator is the sum of its terms from t^3 down to the constant, each term its
// coefficient (formed first, inner sums left to right) times the power of t.
RowWeights BetaNumerators(const BetaShape& g, double t) {
    const Extended t2 = Extended{t} * t;
    const Extended t3 = t2 * t;
    const Extended b1 = g.b1, sq = g.b1sq, cu = g.b1cu, b2 = g.b2;
    return {{
        (((-2 * cu) * t3 + (6 * cu) * t2) + (-6 * cu) * t) + 2 * cu,
        (((2 * (((cu + sq) + b1) + b2)) * t3 + (-3 * ((2 * cu + 2 * sq) + b2)) * t2) +
         (6 * (cu - b1)) * t) +
            ((4 * sq + 4 * b1) + b2),
        (((-2 * (((sq + b1) + b2) + 1)) * t3 + (3 * (2 * sq + b2)) * t2) + (6 * b1) * t) + 2,
        2 * t3,
    }};
}

// As the cardinal spline with the numerators as weights, then each coordinate divided by delta
// in extended.
ConstructionAtT BetaSplineAt(const ConstructionInputs& in, int column, int row) {
    const BetaShape shape = BetaShapeOf(in.Fields.alfaBeta1.value(), in.Fields.beta2.value());
    const std::array<TPoint, 4> points = PiecePoints<kEndCopies>(in, column);
    const RowWeights w = BetaNumerators(shape, RowParameter(row));
    const Extended delta = BetaDenominator(shape);
    const auto& [a, b, c, d] = points;
    const PlanePoint point{divideByDenominator(BlendCoordinate(w, a.X, b.X, c.X, d.X), delta),
                           divideByDenominator(BlendCoordinate(w, a.Y, b.Y, c.Y, d.Y), delta)};
    std::array<Extended, 4> weights;
    for (int i = 0; i < 4; ++i) {
        weights[i] = w.w[i] / delta;
    }
    return FourPointBlendAt(points, weights, point);
}

BlendingFunctions BetaSplineBlending(const ConstructionInputs& in, int column, int samples) {
    const BetaShape shape = BetaShapeOf(in.Fields.alfaBeta1.value(), in.Fields.beta2.value());
    const Extended delta = BetaDenominator(shape);
    if (delta == 0) {
        throw TelvorError(ErrorCode::DivisionByZero);
    }
    BlendingFunctions plot;
    plot.values = SampledFunctions(4, samples, [&](double t) {
        std::array<Extended, 4> w = BetaNumerators(shape, t).w;
        for (Extended& weight : w) {
            weight /= delta;
        }
        return w;
    });
    plot.keys = PieceKeys<kEndCopies>(column, in.LastIndex);
    return plot;
}

}  // namespace telvor
