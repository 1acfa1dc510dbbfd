#pragma once

#include <vector>

#include "state/numeric.h"
#include "state/point.h"

namespace telvor {

// A point that a construction computes on its way to a sample, in extended precision.
struct PlanePoint {
    Extended x = 0;
    Extended y = 0;
};

inline PlanePoint ToPlane(TPoint p) {
    return {static_cast<Extended>(p.X), static_cast<Extended>(p.Y)};
}

using Polyline = std::vector<PlanePoint>;

}  // namespace telvor
