#include "constructions/cardinal.h"
#include "constructions/cubic_blend_derivatives.h"

namespace telvor {

// The weights of CardinalWeights in powers of t; piece k blends the same four points as its
// samples.
DifferentiableCurve CardinalDerivatives(const ConstructionInputs& in) {
    const Extended a = in.Fields.alfaBeta1.value();
    const std::array<CubicCoefficients, 4> weights{{
        {-a, 2 * a, -a, 0},
        {2 - a, a - 3, 0, 1},
        {a - 2, 3 - 2 * a, a, 0},
        {a, -a, 0, 0},
    }};
    DifferentiableCurve curve;
    curve.pieces = in.LastIndex;
    curve.rowParameter = [](int, int row) { return Extended{RowParameter(row)}; };
    curve.at = [in, weights](int k, Extended t) {
        return BlendDerivatives(weights, PiecePoints<1>(in, k), 1, t);
    };
    return curve;
}

}  // namespace telvor
