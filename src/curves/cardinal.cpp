#include "curves/cardinal.h"

#include <array>

#include "curves/cubic_blend.h"
#include "curves/split_rows.h"

namespace telvor {
namespace {

// The weights of Q[k-1], Q[k], Q[k+1], Q[k+2] at t: each the sum of its terms from t^3 down to
// the constant, each term its coefficient (formed first) times the power of t.
RowWeights cardinalWeights(Extended alpha, double t) {
    const Extended t2 = Extended{t} * t;
    const Extended t3 = t2 * t;
    return {{
        ((-alpha) * t3 + (2 * alpha) * t2) + (-alpha) * t,
        ((2 - alpha) * t3 + (alpha - 3) * t2) + 1,
        ((alpha - 2) * t3 + (3 - 2 * alpha) * t2) + alpha * t,
        alpha * t3 + (-alpha) * t2,
    }};
}

}  // namespace

// Plan:
//  1. SegmentCount := LastIndex, before the field is read (a failed reading leaves it so);
//  2. alpha from E1, a double;
//  3. end copies: slot -1 := Points[0], slot LastIndex + 1 := Points[LastIndex];
//  4. piece k blends Q[k-1..k+2] with the row's weights, x then y, piece by piece, row by row.
// An overflowing sum ends the run at that sample; the samples before it stay written. Where no
// sum can overflow, the rows are independent and two threads share them; otherwise one thread
// takes the samples in order, so that a failure leaves exactly the samples before it.
void Cardinal(EditorState& s) {
    const int n = s.LastIndex;
    s.SegmentCount = n;
    const double alpha = ReadReal(s, s.E1);
    s.Points[-1] = s.Points[0];
    s.Points[n + 1] = s.Points[n];

    std::array<RowWeights, kSampleRows> weights;
    for (int i = 0; i < kSampleRows; ++i) {
        weights[i] = cardinalWeights(alpha, RowParameter(i));
    }
    const auto sampleRows = [&s, &weights, n](int first, int end) {
        for (int k = 0; k < n; ++k) {
            const TPoint a = s.Points[k - 1];
            const TPoint b = s.Points[k];
            const TPoint c = s.Points[k + 1];
            const TPoint d = s.Points[k + 2];
            for (int i = first; i < end; ++i) {
                s.SampleX[i][k] = BlendCoordinate(weights[i], a.X, b.X, c.X, d.X);
                s.SampleY[i][k] = BlendCoordinate(weights[i], a.Y, b.Y, c.Y, d.Y);
            }
        }
    };
    if (BlendsStayFinite(weights, s.Points, -1, n + 1)) {
        SplitRows(kSampleRows, sampleRows);
    } else {
        sampleRows(0, kSampleRows);
    }
}

}  // namespace telvor
