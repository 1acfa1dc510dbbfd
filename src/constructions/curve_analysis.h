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

// The point and its derivatives at every row of every piece, piece after piece: row r of piece k
// at k * kSampleRows + r. The rows are shared between two threads; `rows` keeps its memory from
// one call to the next.
void RowDerivatives(const DifferentiableCurve& curve, std::vector<PointDerivatives>& rows);

// The arc length of one piece: the integral of the speed, adaptive Gauss-Legendre quadrature to
// far better than six significant digits.
Extended PieceLength(const DifferentiableCurve& curve, int piece);

// The same from the derivatives at the piece's rows (its kSampleRows entries of RowDerivatives):
// Simpson's rule over the rows and over every second row, improved by their difference, where
// that difference shows the result as good as PieceLength's or as good as the speed's own
// noise allows; PieceLength where it does not (a cusp, a piece that bends faster than the rows).
Extended PieceLengthAtRows(const DifferentiableCurve& curve, int piece,
                           const PointDerivatives* rows);

JointContinuity JointOf(const DifferentiableCurve& curve, int joint);

// The length of every piece and the class of every joint; with the rows' derivatives when the
// caller has them already.
CurveAnalysis AnalyseCurve(const DifferentiableCurve& curve);
CurveAnalysis AnalyseCurve(const DifferentiableCurve& curve,
                           const std::vector<PointDerivatives>& rows);

}  // namespace telvor
