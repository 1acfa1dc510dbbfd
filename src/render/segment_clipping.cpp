#include "render/segment_clipping.h"

#include <algorithm>
#include <utility>

namespace telvor {

std::optional<ClipRange> ClipSegment(double ax, double ay, double dx, double dy,
                                     const ClipBox& box) {
    // For each edge: how fast the segment heads out through it, and how far a lies inside it.
    const std::pair<double, double> edges[] = {
        {-dx, ax - box.left},
        {dx, box.right - ax},
        {-dy, ay - box.top},
        {dy, box.bottom - ay},
    };
    double enter = 0;
    double leave = 1;
    for (const auto& [outwards, room] : edges) {
        if (outwards == 0) {
            if (room < 0) {
                return std::nullopt;  // parallel to the edge and outside it
            }
        } else if (outwards < 0) {
            enter = std::max(enter, room / outwards);
        } else {
            leave = std::min(leave, room / outwards);
        }
    }
    if (enter > leave) {
        return std::nullopt;
    }
    return ClipRange{enter, leave};
}

}  // namespace telvor
