/*
 * Packs a four-point blend's finished sample for display; the point is taken as given, not
 * recomputed.
 */
#include "constructions/cubic_blend.h"

namespace telvor {

ConstructionAtT FourPointBlendAt(const std::array<TPoint, 4>& points,
                                 const std::array<Extended, 4>& weights, PlanePoint point) {
    ConstructionAtT at;
    at.point = point;
    at.pieceBand = true;
    for (int i = 0; i < 4; ++i) {
        at.net.push_back(ToPlane(points[i]));
        // Near the curve's ends copied points repeat, each keeping its own spoke and weight.
        at.spokes.push_back({points[i], weights[i], i});
    }
    return at;
}

}  // namespace telvor
