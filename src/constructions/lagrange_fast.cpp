#include <array>

#include "constructions/abscissa.h"
#include "constructions/lagrange.h"

namespace telvor {

// The basis chains of different j are independent; running them side by side (k outer, j inner)
// keeps each chain's own order and lets the divisions overlap.
void LagrangeRowsFast(const ConstructionInputs& in, int first, int end, Curve& out) {
    const int n = in.LastIndex;
    std::array<double, kMaxPoints> basis;
    for (int t = first; t < end; ++t) {
        const double x = Abscissa(in, t);
        out.SampleX[t][0] = x;
        out.SampleY[t][0] = 0;
        basis.fill(1.0);
        for (int k = 0; k <= n; ++k) {
            const Extended fromNode = Extended{x} - in.Points[k].X;
            for (int j = 0; j <= n; ++j) {
                if (j != k) {
                    const int divisor = in.Points[j].X - in.Points[k].X;
                    basis[j] = static_cast<double>((fromNode * basis[j]) / divisor);
                }
            }
        }
        for (int j = 0; j <= n; ++j) {
            out.SampleY[t][0] =
                out.SampleY[t][0] + static_cast<Extended>(in.Points[j].Y) * basis[j];
        }
    }
}

}  // namespace telvor
