#include "curves/lagrange.h"

#include <array>

#include "curves/abscissa.h"
#include "parallel/split_rows.h"

namespace telvor {
namespace {

// Rows first..end-1 of the curve. The basis chains of different j are independent; running them
// side by side (k outer, j inner) keeps each chain's own order and lets the divisions overlap.
void sampleRows(EditorState& s, int first, int end) {
    const int n = s.LastIndex;
    std::array<double, kMaxPoints> basis;
    for (int t = first; t < end; ++t) {
        const double x = Abscissa(s, t);
        s.SampleX[t][0] = x;
        s.SampleY[t][0] = 0;
        basis.fill(1.0);
        for (int k = 0; k <= n; ++k) {
            const Extended fromNode = Extended{x} - s.Points[k].X;
            for (int j = 0; j <= n; ++j) {
                if (j != k) {
                    const int divisor = s.Points[j].X - s.Points[k].X;
                    basis[j] = static_cast<double>((fromNode * basis[j]) / divisor);
                }
            }
        }
        for (int j = 0; j <= n; ++j) {
            s.SampleY[t][0] = s.SampleY[t][0] + static_cast<Extended>(s.Points[j].Y) * basis[j];
        }
    }
}

}  // namespace

// Plan, for each of the 101 abscissae x:
//  1. the basis value L_j = prod_{k != j} (x - x_k) / (x_j - x_k), built from k = 0 upwards and
//     rounded to double after every factor;
//  2. p(x) = sum_j y_j * L_j, added in ascending j in extended.
// The rows are independent: two threads share them.
void Lagrange(EditorState& s) {
    s.SegmentCount = 1;
    SplitRows(kSampleRows, [&s](int first, int end) { sampleRows(s, first, end); });
}

}  // namespace telvor
