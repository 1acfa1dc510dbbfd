#include "curves/lagrange.h"

#include <array>

#include "curves/abscissa.h"

namespace telvor {

// Plan, for each of the 101 abscissae x:
//  1. the basis value L_j = prod_{k != j} (x - x_k) / (x_j - x_k), built from k = 0 upwards and
//     rounded to double after every factor;
//  2. p(x) = sum_j y_j * L_j, added in ascending j in extended.
// The basis chains of different j are independent; running them side by side (k outer, j
// inner) keeps each chain's own order and lets the divisions overlap.
void Lagrange(EditorState& s) {
    const int n = s.LastIndex;
    s.SegmentCount = 1;
    std::array<double, kMaxPoints> basis;
    for (int t = 0; t < kSampleRows; ++t) {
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

}  // namespace telvor
