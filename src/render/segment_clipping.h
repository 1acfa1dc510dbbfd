#pragma once

#include <optional>

namespace telvor {

// A box: x from left to right, y from top to bottom.
struct ClipBox {
    double left;
    double top;
    double right;
    double bottom;
};

// The part of a segment inside a box: the points a + t d for t from enter to leave.
struct ClipRange {
    double enter;
    double leave;
};

// Liang and Barsky: the segment from a to a + d is a + t d for t in [0, 1]; each edge of the box
// narrows the range of t that lies inside it. Nothing when no part of it does.
std::optional<ClipRange> ClipSegment(double ax, double ay, double dx, double dy,
                                     const ClipBox& box);

}  // namespace telvor
