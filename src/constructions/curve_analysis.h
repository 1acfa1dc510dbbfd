#pragma once

#include <vector>

#include "constructions/derivatives.h"

namespace telvor {

// What tells curves apart beyond their picture: how they bend, how long they are and how their
// pieces join, from the construction's own derivatives.

// The signed curvature (x' y'' - y' x'') / (x'^2 + y'^2)^(3/2) in the area's coordinates (y
// downwards), NaN where the speed is zero.
Extended SignedCurvature(const PointDerivatives& d);

// How two neighbouring pieces join: the highest k <= 2 for which the join is C^k and G^k (G0 at a
// kink), -1 for a gap. Where the tangent vanishes on either side, G is not decided:
// tangentVanishes.
struct JointContinuity {
    int c = -1;
    int g = -1;
    bool tangentVanishes = false;
};

struct CurveAnalysis {
    Extended length = 0;
    std::vector<Extended> pieceLengths;
    // Joint K (index K - 1) between pieces K - 1 and K.
    std::vector<JointContinuity> joints;
};

// The arc length of one piece: the integral of the speed, adaptive Gauss-Legendre quadrature to
// far better than six significant digits.
Extended PieceLength(const DifferentiableCurve& curve, int piece);

JointContinuity JointOf(const DifferentiableCurve& curve, int joint);

CurveAnalysis AnalyseCurve(const DifferentiableCurve& curve);

}  // namespace telvor
