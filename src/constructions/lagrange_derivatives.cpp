#include "constructions/abscissa.h"
#include "constructions/lagrange.h"

namespace telvor {

// Along x itself: (x, p(x)), (1, p'(x)), (0, p''(x)). Each basis function is the product of its
// factors (x - x_k) / (x_j - x_k) taken from k = 0 upwards, as for the point; the product rule
// carries its first and second derivative along, each factor's derivative being 1 / (x_j - x_k).
DifferentiableCurve LagrangeDerivatives(const ConstructionInputs& in) {
    DifferentiableCurve curve;
    curve.pieces = 1;
    curve.start = in.MinX;
    curve.end = in.MaxX;
    curve.rowParameter = [in](int, int row) { return Extended{Abscissa(in, row)}; };
    curve.at = [in](int, Extended x) {
        Extended y = 0, dy = 0, ddy = 0;
        for (int j = 0; j <= in.LastIndex; ++j) {
            Extended basis = 1, slope = 0, bend = 0;
            for (int k = 0; k <= in.LastIndex; ++k) {
                if (k != j) {
                    const Extended divisor = in.Points[j].X - in.Points[k].X;
                    const Extended factor = (x - in.Points[k].X) / divisor;
                    const Extended factorSlope = 1 / divisor;
                    bend = bend * factor + 2 * slope * factorSlope;
                    slope = slope * factor + basis * factorSlope;
                    basis = basis * factor;
                }
            }
            y = y + in.Points[j].Y * basis;
            dy = dy + in.Points[j].Y * slope;
            ddy = ddy + in.Points[j].Y * bend;
        }
        return PointDerivatives{{x, y}, {1, dy}, {0, ddy}};
    };
    return curve;
}

}  // namespace telvor
