#include "constructions/abscissa.h"
#include "constructions/newton.h"

namespace telvor {

// Along x itself, from the same coefficients as the point: the nested form
// p = a_0 + (x - x_0)(a_1 + (x - x_1)(a_2 + ...)) evaluated from the innermost term outwards,
// each level's first and second derivative by the product rule (P' := P + (x - x_i) P',
// P'' := 2 P' + (x - x_i) P'', with the values of the level inside).
DifferentiableCurve NewtonDerivatives(const ConstructionInputs& in) {
    DifferentiableCurve curve;
    curve.pieces = 1;
    curve.start = in.MinX;
    curve.end = in.MaxX;
    curve.rowParameter = [in](int, int row) { return Extended{Abscissa(in, row)}; };
    const NewtonCoefficients coefficient = NewtonCoefficientsOf(in);
    curve.at = [in, coefficient](int, Extended x) {
        const int n = in.LastIndex;
        Extended y = coefficient[n], dy = 0, ddy = 0;
        for (int i = n - 1; i >= 0; --i) {
            const Extended fromNode = x - in.Points[i].X;
            ddy = 2 * dy + fromNode * ddy;
            dy = y + fromNode * dy;
            y = coefficient[i] + fromNode * y;
        }
        return PointDerivatives{{x, y}, {1, dy}, {0, ddy}};
    };
    return curve;
}

}  // namespace telvor
