#include "curves/beta_spline.h"

#include <array>

#include "curves/abscissa.h"
#include "curves/blend_weights.h"
#include "curves/cubic_blend.h"
#include "curves/split_rows.h"

namespace telvor {
namespace {

// delta is taken as it comes: when it is zero the first division fails, as zero over zero (an
// invalid operation) or else as a division by zero. The failure is named here, before the
// division, so that the run ends at that very sample. Inline: it runs for every coordinate of
// every sample.
inline Extended divideByDenominator(double sum, Extended delta) {
    if (delta == 0) {
        throw TelvorError(sum == 0 ? kInvalidOperation : kDivisionByZero);
    }
    return sum / delta;
}

}  // namespace

// Plan:
//  1. SegmentCount := LastIndex + 2, before the fields are read (a failed reading leaves it so);
//  2. beta1 from E1, then beta2 from E2, doubles;
//  3. end copies: slots -2 and -1 := Points[0]; LastIndex + 1 and LastIndex + 2 := the last;
//  4. piece k blends Q[k-2..k+1] with the row's numerators, the sum rounded to double after every
//     term, then divides by delta in extended; x then y, piece by piece, row by row.
// A failure ends the run at that sample; the samples before it stay written. With 41 points the
// 42 pieces fill columns 0..41 of the table. Where no sample can fail (delta is not zero and no
// sum can overflow) the order is free: row by row, each row's numerators read once for all
// pieces, and two threads share the rows. Otherwise one thread takes the samples in order, so
// that a failure leaves exactly the samples before it. A non-zero delta is at least 2^-63 (its
// last step adds 2 to an extended value), so no quotient of a finite sum overflows.
void BetaSpline(EditorState& s) {
    const int n = s.LastIndex;
    s.SegmentCount = n + 2;
    const double beta1 = ReadReal(s, ParameterField::E1);
    const double beta2 = ReadReal(s, ParameterField::E2);
    s.Points[-2] = s.Points[0];
    s.Points[-1] = s.Points[0];
    s.Points[n + 1] = s.Points[n];
    s.Points[n + 2] = s.Points[n];

    const BetaShape shape = BetaShapeOf(beta1, beta2);
    const Extended delta = BetaDenominator(shape);
    std::array<RowWeights, kSampleRows> numerators;
    for (int i = 0; i < kSampleRows; ++i) {
        numerators[i] = BetaNumerators(shape, RowParameter(i));
    }
    // Piece k's sample at row i; x before y, so that a failure of y leaves x written.
    const auto sample = [&s, delta](int k, int i, const RowWeights& w) {
        const TPoint a = s.Points[k - 2];
        const TPoint b = s.Points[k - 1];
        const TPoint c = s.Points[k];
        const TPoint d = s.Points[k + 1];
        const double x = BlendCoordinate(w, a.X, b.X, c.X, d.X);
        s.SampleX[i][k] = divideByDenominator(x, delta);
        const double y = BlendCoordinate(w, a.Y, b.Y, c.Y, d.Y);
        s.SampleY[i][k] = divideByDenominator(y, delta);
    };
    if (delta != 0 && BlendsStayFinite(numerators, s.Points, -2, n + 2)) {
        SplitRows(kSampleRows, [&sample, &numerators, n](int first, int end) {
            for (int i = first; i < end; ++i) {
                // A copy, which the stores into the table cannot change: it stays in registers.
                const RowWeights row = numerators[i];
                for (int k = 0; k <= n + 1; ++k) {
                    sample(k, i, row);
                }
            }
        });
    } else {
        for (int k = 0; k <= n + 1; ++k) {
            for (int i = 0; i < kSampleRows; ++i) {
                sample(k, i, numerators[i]);
            }
        }
    }
}

}  // namespace telvor
