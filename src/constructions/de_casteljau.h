#pragma once

#include <array>
#include <vector>

#include "constructions/blending_functions.h"
#include "constructions/derivatives.h"
#include "constructions/plane_point.h"
#include "state/point_slots.h"

namespace telvor {

// De Casteljau's algorithm, which the Bezier curve and the pieces of the piecewise Bezier curve
// share. Level r from level r - 1: b_i := (1 - u) b_i + b_{i+1} u, with 1 - u formed in extended
// from the double u, both products and the sum in extended.

// The levels at the parameter of sample row `row`: level 0 is the control polygon, level r holds
// its points interpolated r times, and the single point of the last level is the curve's point.
std::vector<Polyline> CasteljauLevels(const Polyline& control, int row);

// One coordinate of the control points, entries 0..n.
using CasteljauLevel = std::array<Extended, kMaxPoints>;

// The point of the last level for one coordinate, bit for bit that of CasteljauLevels, computed
// in place from level 0 in b and left in b[0] (de_casteljau_fast.cpp).
void CasteljauPointFast(CasteljauLevel& b, int n, double u);

// The point of a cubic's last level, both coordinates, bit for bit that of CasteljauLevels over
// ctrl[0..3]: the levels rebuilt in place (entry i reads the old entries i and i + 1), short
// enough to stay in registers.
inline PlanePoint CubicCasteljauPointFast(const PlanePoint* ctrl, double u) {
    const Extended rest = 1.0L - u;
    Extended bx[4] = {ctrl[0].x, ctrl[1].x, ctrl[2].x, ctrl[3].x};
    Extended by[4] = {ctrl[0].y, ctrl[1].y, ctrl[2].y, ctrl[3].y};
    for (int r = 1; r <= 3; ++r) {
        for (int i = 0; i <= 3 - r; ++i) {
            bx[i] = rest * bx[i] + bx[i + 1] * u;
            by[i] = rest * by[i] + by[i + 1] * u;
        }
    }
    return {bx[0], by[0]};
}

// The point at u of the Bezier curve of degree n over control[0..n] with its first and second
// derivative by u, all in extended from the same levels (de_casteljau_derivatives.cpp).
PointDerivatives CasteljauDerivatives(const PlanePoint* control, int n, Extended u);

// The Bernstein polynomials of degree n, the weights of the control points, sampled over 0..1.
std::vector<std::vector<double>> BernsteinFunctions(int n, int samples);

}  // namespace telvor
