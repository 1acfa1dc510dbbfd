#pragma once

#include <vector>

#include "constructions/plane_point.h"

namespace telvor {

// A rectangle of the plane: left <= x <= right, top <= y <= bottom.
struct PlaneBox {
    Extended left;
    Extended top;
    Extended right;
    Extended bottom;
};

// The arcs of the circle that lie in the box, each as a polyline whose chords stay within
// `chord` of the arc's length; none when the circle misses the box. A circle far larger than the
// box gives only the few hundred pixels that cross it, however large its radius.
std::vector<Polyline> CircleInBox(PlanePoint centre, Extended radius, const PlaneBox& box,
                                  Extended chord);

}  // namespace telvor
