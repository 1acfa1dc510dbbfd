/*
 * Accumulates the point and both derivative sums in one pass over the four weighted points, then
 * scales them together.
 */
#include "constructions/cubic_blend_derivatives.h"

namespace telvor {

PointDerivatives BlendDerivatives(const std::array<CubicCoefficients, 4>& weights,
                                  const std::array<TPoint, 4>& points, Extended divisor,
                                  Extended t) {
    const Extended t2 = t * t;
    // The sums below build on PlanePoint's default values, so those must be zero.
    PointDerivatives d;
    for (int i = 0; i < 4; ++i) {
        const auto& [c3, c2, c1, c0] = weights[i];
        const Extended w = ((c3 * (t2 * t) + c2 * t2) + c1 * t) + c0;
        const Extended w1 = ((3 * c3) * t2 + (2 * c2) * t) + c1;
        const Extended w2 = (6 * c3) * t + 2 * c2;
        d.point = {d.point.x + w * points[i].X, d.point.y + w * points[i].Y};
        d.first = {d.first.x + w1 * points[i].X, d.first.y + w1 * points[i].Y};
        d.second = {d.second.x + w2 * points[i].X, d.second.y + w2 * points[i].Y};
    }
    // The divisor is constant in t, so derivatives scale exactly as the point does; it must be
    // nonzero.
    for (PlanePoint* p : {&d.point, &d.first, &d.second}) {
        *p = {p->x / divisor, p->y / divisor};
    }
    return d;
}

}  // namespace telvor
