#include "constructions/beta_spline.h"
#include "constructions/cubic_blend_derivatives.h"

namespace telvor {

// The numerators of BetaNumerators in powers of t, divided by delta; piece k blends the same four
// points as its samples. (The construction has already refused a delta of zero.)
DifferentiableCurve BetaSplineDerivatives(const ConstructionInputs& in) {
    const BetaShape g = BetaShapeOf(in.Fields.alfaBeta1.value(), in.Fields.beta2.value());
    const Extended b1 = g.b1, sq = g.b1sq, cu = g.b1cu, b2 = g.b2;
    const std::array<CubicCoefficients, 4> numerators{{
        {-2 * cu, 6 * cu, -6 * cu, 2 * cu},
        {2 * (((cu + sq) + b1) + b2), -3 * ((2 * cu + 2 * sq) + b2), 6 * (cu - b1),
         (4 * sq + 4 * b1) + b2},
        {-2 * (((sq + b1) + b2) + 1), 3 * (2 * sq + b2), 6 * b1, 2},
        {2, 0, 0, 0},
    }};
    const Extended delta = BetaDenominator(g);
    DifferentiableCurve curve;
    curve.pieces = in.LastIndex + 2;
    curve.rowParameter = [](int, int row) { return Extended{RowParameter(row)}; };
    curve.at = [in, numerators, delta](int k, Extended t) {
        return BlendDerivatives(numerators, PiecePoints<2>(in, k), delta, t);
    };
    return curve;
}

}  // namespace telvor
