#include "constructions/cardinal.h"

#include <array>

namespace telvor {
namespace {

// The polygon with its end points doubled: piece k blends Q[k-1..k+2].
constexpr int kEndCopies = 1;

}  // namespace

// Plan:
//  1. SegmentCount := LastIndex, before the field is read (a failed reading leaves it so);
//  2. alpha from E1, a double;
//  3. the polygon with its end points doubled: Q[-1] = Points[0], Q[LastIndex + 1] = the last;
//  4. piece k blends Q[k-1..k+2] with the row's weights, x then y, piece by piece, row by row.
// An overflowing sum ends the run at that sample; the samples before it stay written. Where no
// sum can overflow the order is free: row by row, each row's weights read once for all pieces,
// and two threads share the rows. Otherwise one thread takes the samples in order, so that a
// failure leaves exactly the samples before it.
void Cardinal(const ConstructionInputs& in, Curve& out) {
    const int n = in.LastIndex;
    out.SegmentCount = n;
    const double alpha = in.Fields.alfaBeta1.value();
    const LengthenedPolygon<kEndCopies> q(in);

    const std::array<RowWeights, kSampleRows> weights =
        EveryRow([alpha](double t) { return CardinalWeights(alpha, t); });
    // Piece k's sample at row i; x before y, so that an overflow of y leaves x written.
    FillPieces(weights, n, BlendsStayFinite(weights, q),
               [&q, &out](int k, int i, const RowWeights& w) {
                   const auto [a, b, c, d] = q.piece(k);
                   out.SampleX[i][k] = BlendCoordinate(w, a.X, b.X, c.X, d.X);
                   out.SampleY[i][k] = BlendCoordinate(w, a.Y, b.Y, c.Y, d.Y);
               });
}

// Each weight is the sum of its terms from t^3 down to the constant, each term its coefficient
// (formed first) times the power of t.
RowWeights CardinalWeights(Extended alpha, double t) {
    const Extended t2 = Extended{t} * t;
    const Extended t3 = t2 * t;
    return {{
        ((-alpha) * t3 + (2 * alpha) * t2) + (-alpha) * t,
        ((2 - alpha) * t3 + (alpha - 3) * t2) + 1,
        ((alpha - 2) * t3 + (3 - 2 * alpha) * t2) + alpha * t,
        alpha * t3 + (-alpha) * t2,
    }};
}

// Each coordinate: the four terms added in order, the running sum rounded to double after each.
ConstructionAtT CardinalAt(const ConstructionInputs& in, int column, int row) {
    const std::array<TPoint, 4> points = PiecePoints<kEndCopies>(in, column);
    const RowWeights w = CardinalWeights(in.Fields.alfaBeta1.value(), RowParameter(row));
    const auto& [a, b, c, d] = points;
    const PlanePoint point{BlendCoordinate(w, a.X, b.X, c.X, d.X),
                           BlendCoordinate(w, a.Y, b.Y, c.Y, d.Y)};
    return FourPointBlendAt(points, w.w, point);
}

BlendingFunctions CardinalBlending(const ConstructionInputs& in, int column, int samples) {
    const double alpha = in.Fields.alfaBeta1.value();
    BlendingFunctions plot;
    plot.values =
        SampledFunctions(4, samples, [alpha](double t) { return CardinalWeights(alpha, t).w; });
    plot.keys = PieceKeys<kEndCopies>(column, in.LastIndex);
    return plot;
}

}  // namespace telvor
