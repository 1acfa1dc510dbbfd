#include <algorithm>

#include "constructions/abscissa.h"
#include "constructions/newton.h"

namespace telvor {

// The term chains are independent; running them side by side (k outer, i inner) keeps each
// chain's own order and lets the multiplications overlap.
void NewtonRowsFast(const ConstructionInputs& in, const NewtonCoefficients& coefficient, int first,
                    int end, Curve& out) {
    const int n = in.LastIndex;
    std::array<double, kMaxPoints> term;
    for (int t = first; t < end; ++t) {
        const double x = Abscissa(in, t);
        out.SampleX[t][0] = x;
        std::copy_n(coefficient.begin(), n + 1, term.begin());
        for (int k = 0; k < n; ++k) {
            const Extended fromNode = Extended{x} - in.Points[k].X;
            for (int i = k + 1; i <= n; ++i) {
                term[i] = static_cast<double>(fromNode * term[i]);
            }
        }
        Extended y = 0;
        for (int i = 0; i <= n; ++i) {
            y = y + term[i];
        }
        out.SampleY[t][0] = y;
    }
}

}  // namespace telvor
