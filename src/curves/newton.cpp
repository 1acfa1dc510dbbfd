#include "curves/newton.h"

#include <algorithm>
#include <array>

#include "curves/abscissa.h"
#include "parallel/split_rows.h"

namespace telvor {
namespace {

using Coefficients = std::array<double, kMaxPoints>;

// Rows first..end-1 of the curve from the coefficients rounded to double. The term chains are
// independent; running them side by side (k outer, i inner) keeps each chain's own order and
// lets the multiplications overlap.
void sampleRows(EditorState& s, const Coefficients& coefficient, int first, int end) {
    const int n = s.LastIndex;
    std::array<double, kMaxPoints> term;
    for (int t = first; t < end; ++t) {
        const double x = Abscissa(s, t);
        s.SampleX[t][0] = x;
        std::copy_n(coefficient.begin(), n + 1, term.begin());
        for (int k = 0; k < n; ++k) {
            const Extended fromNode = Extended{x} - s.Points[k].X;
            for (int i = k + 1; i <= n; ++i) {
                term[i] = static_cast<double>(fromNode * term[i]);
            }
        }
        Extended y = 0;
        for (int i = 0; i <= n; ++i) {
            y = y + term[i];
        }
        s.SampleY[t][0] = y;
    }
}

}  // namespace

// Plan:
//  1. divided differences d[i][j] of the points i-j..i, column j by column, in extended; the
//     coefficients are the diagonal a_i = d[i][i];
//  2. for each of the 101 abscissae x, p(x) = a_0 + a_1 (x - x_0) + a_2 (x - x_0)(x - x_1) + ...
//     added in ascending i in extended, each term rebuilt from k = 0 upwards (not Horner) and
//     rounded to double after every factor. The rows are independent: two threads share them.
void Newton(EditorState& s) {
    s.SegmentCount = 1;
    const Coefficients coefficient = NewtonCoefficients(s);
    SplitRows(kSampleRows,
              [&s, &coefficient](int first, int end) { sampleRows(s, coefficient, first, end); });
}

std::array<double, kMaxPoints> NewtonCoefficients(const EditorState& s) {
    const int n = s.LastIndex;
    std::array<std::array<Extended, kMaxPoints>, kMaxPoints> d;
    for (int i = 0; i <= n; ++i) {
        d[i][0] = s.Points[i].Y;
    }
    // The redraw runs this only without a same-x clash: every divisor is a non-zero integer.
    for (int j = 1; j <= n; ++j) {
        for (int i = j; i <= n; ++i) {
            const int divisor = s.Points[i].X - s.Points[i - j].X;
            d[i][j] = (d[i][j - 1] - d[i - 1][j - 1]) / divisor;
        }
    }
    // Each term starts from its coefficient rounded to double, the same at every abscissa.
    Coefficients coefficient;
    for (int i = 0; i <= n; ++i) {
        coefficient[i] = static_cast<double>(d[i][i]);
    }
    return coefficient;
}

}  // namespace telvor
