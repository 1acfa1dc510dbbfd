#include "curves/blend_weights.h"

namespace telvor {

// Each weight is the sum of its terms from t^3 down to the constant, each term its coefficient
// (formed first) times the power of t.
RowWeights CardinalWeights(Extended alpha, double t) {
    const Extended t2 = Extended{t} * t;
    const Extended t3 = t2 * t;
    return {{
        ((-alpha) * t3 + (2 * alpha) * t2) + (-alpha) * t,
        ((2 - alpha) * t3 + (alpha - 3) * t2) + 1,
        ((alpha - 2) * t3 + (3 - 2 * alpha) * t2) + alpha * t,
        alpha * t3 + (-alpha) * t2,
    }};
}

BetaShape BetaShapeOf(double beta1, double beta2) {
    const Extended b1 = beta1;
    const Extended b1sq = b1 * b1;
    return {b1, b1sq, b1sq * b1, beta2};
}

// delta = 2 b1^3 + 4 b1^2 + 4 b1 + b2 + 2, added left to right.
Extended BetaDenominator(const BetaShape& g) {
    return (((2 * g.b1cu + 4 * g.b1sq) + 4 * g.b1) + g.b2) + 2;
}

// Each numerator is the sum of its terms from t^3 down to the constant, each term its
// coefficient (formed first, inner sums left to right) times the power of t.
RowWeights BetaNumerators(const BetaShape& g, double t) {
    const Extended t2 = Extended{t} * t;
    const Extended t3 = t2 * t;
    const Extended b1 = g.b1, sq = g.b1sq, cu = g.b1cu, b2 = g.b2;
    return {{
        (((-2 * cu) * t3 + (6 * cu) * t2) + (-6 * cu) * t) + 2 * cu,
        (((2 * (((cu + sq) + b1) + b2)) * t3 + (-3 * ((2 * cu + 2 * sq) + b2)) * t2) +
         (6 * (cu - b1)) * t) +
            ((4 * sq + 4 * b1) + b2),
        (((-2 * (((sq + b1) + b2) + 1)) * t3 + (3 * (2 * sq + b2)) * t2) + (6 * b1) * t) + 2,
        2 * t3,
    }};
}

}  // namespace telvor
