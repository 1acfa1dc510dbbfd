#pragma once

#include "curves/cubic_blend.h"
#include "state/numeric.h"

namespace telvor {

// The weights of Q[k-1], Q[k], Q[k+1], Q[k+2] in the cardinal spline with tension alpha at t.
RowWeights CardinalWeights(Extended alpha, double t);

// The Beta-spline's shape parameters in extended, with the powers of beta1 that its weights use.
struct BetaShape {
    Extended b1;    // beta1
    Extended b1sq;  // beta1 * beta1
    Extended b1cu;  // (beta1 * beta1) * beta1
    Extended b2;    // beta2
};

BetaShape BetaShapeOf(double beta1, double beta2);

// delta, the common denominator of the Beta-spline's weights.
Extended BetaDenominator(const BetaShape& g);

// The numerators of the weights of Q[k-2], Q[k-1], Q[k], Q[k+1] at t.
RowWeights BetaNumerators(const BetaShape& g, double t);

}  // namespace telvor
