#pragma once

#include "state/numeric.h"

namespace telvor {

// The conditions at a joint of the piecewise Bezier curve: the first derivative leaving the
// joint is beta1 times the one arriving, the second is beta1^2 times the one arriving plus beta2
// times the first. They fix the two inner points of the next piece from the three points before
// the joint and the joint itself, one coordinate at a time.
struct BetaJoint {
    BetaJoint(double beta1, double beta2)
        : b1(beta1),
          b2(beta2),
          c1(((2 * b1) + (2 * b1) * b1) + b2 / 2),
          c2(((2 * b1 + 1) + b1 * b1) + b2 / 2) {}

    // The first inner point, from the point before the joint and the joint q.
    Extended first(Extended before, Extended q) const { return (q - before) * b1 + q; }
    // The second inner point, from the two points before the joint and the joint q.
    Extended second(Extended twoBefore, Extended before, Extended q) const {
        return ((b1 * b1) * twoBefore - c1 * before) + c2 * q;
    }

    Extended b1;
    Extended b2;
    Extended c1;
    Extended c2;
};

}  // namespace telvor
