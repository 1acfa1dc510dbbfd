#include "curves/cardinal.h"

#include <array>

#include "curves/abscissa.h"
#include "curves/blend_weights.h"
#include "curves/cubic_blend.h"
#include "curves/split_rows.h"

namespace telvor {

// Plan:
//  1. SegmentCount := LastIndex, before the field is read (a failed reading leaves it so);
//  2. alpha from E1, a double;
//  3. end copies: slot -1 := Points[0], slot LastIndex + 1 := Points[LastIndex];
//  4. piece k blends Q[k-1..k+2] with the row's weights, x then y, piece by piece, row by row.
// An overflowing sum ends the run at that sample; the samples before it stay written. Where no
// sum can overflow the order is free: row by row, each row's weights read once for all pieces,
// and two threads share the rows. Otherwise one thread takes the samples in order, so that a
// failure leaves exactly the samples before it.
void Cardinal(EditorState& s) {
    const int n = s.LastIndex;
    s.SegmentCount = n;
    const double alpha = ReadReal(s, ParameterField::E1);
    s.Points[-1] = s.Points[0];
    s.Points[n + 1] = s.Points[n];

    std::array<RowWeights, kSampleRows> weights;
    for (int i = 0; i < kSampleRows; ++i) {
        weights[i] = CardinalWeights(alpha, RowParameter(i));
    }
    // Piece k's sample at row i; x before y, so that an overflow of y leaves x written.
    const auto sample = [&s](int k, int i, const RowWeights& w) {
        const TPoint a = s.Points[k - 1];
        const TPoint b = s.Points[k];
        const TPoint c = s.Points[k + 1];
        const TPoint d = s.Points[k + 2];
        s.SampleX[i][k] = BlendCoordinate(w, a.X, b.X, c.X, d.X);
        s.SampleY[i][k] = BlendCoordinate(w, a.Y, b.Y, c.Y, d.Y);
    };
    if (BlendsStayFinite(weights, s.Points, -1, n + 1)) {
        SplitRows(kSampleRows, [&sample, &weights, n](int first, int end) {
            for (int i = first; i < end; ++i) {
                // A copy, which the stores into the table cannot change: it stays in registers.
                const RowWeights row = weights[i];
                for (int k = 0; k < n; ++k) {
                    sample(k, i, row);
                }
            }
        });
    } else {
        for (int k = 0; k < n; ++k) {
            for (int i = 0; i < kSampleRows; ++i) {
                sample(k, i, weights[i]);
            }
        }
    }
}

}  // namespace telvor
