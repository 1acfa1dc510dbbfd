#include "render/teaching/circle_clipping.h"

#include <algorithm>
#include <cmath>

namespace telvor {
namespace {

constexpr Extended kTurn = 6.283185307179586476925286766559005768L;
// The fewest vertices of a whole circle, so that a tiny one is still round.
constexpr int kFewestVertices = 64;

bool inside(const PlaneBox& box, PlanePoint p) {
    return p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom;
}

PlanePoint onCircle(PlanePoint centre, Extended radius, Extended angle) {
    return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

// The angles in [0, 2 pi) at which the circle crosses the line x = c (or y = c, for `vertical`
// false), where it does.
void addCrossings(std::vector<Extended>& angles, Extended offset, Extended radius, bool vertical) {
    if (std::fabs(offset) > radius) {
        return;
    }
    const Extended a = vertical ? std::acos(offset / radius) : std::asin(offset / radius);
    for (const Extended angle : {a, vertical ? kTurn - a : kTurn / 2 - a}) {
        angles.push_back(std::fmod(angle + kTurn, kTurn));
    }
}

}  // namespace

std::vector<Polyline> CircleInBox(PlanePoint centre, Extended radius, const PlaneBox& box,
                                  Extended chord) {
    std::vector<Polyline> arcs;
    if (!(radius > 0) || !std::isfinite(radius)) {
        return arcs;
    }
    std::vector<Extended> angles{0, kTurn};
    addCrossings(angles, box.left - centre.x, radius, true);
    addCrossings(angles, box.right - centre.x, radius, true);
    addCrossings(angles, box.top - centre.y, radius, false);
    addCrossings(angles, box.bottom - centre.y, radius, false);
    std::sort(angles.begin(), angles.end());
    const Extended step = std::min(kTurn / kFewestVertices, chord / radius);
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        const Extended from = angles[i];
        const Extended to = angles[i + 1];
        if (!(to > from) || !inside(box, onCircle(centre, radius, (from + to) / 2))) {
            continue;
        }
        const int steps = std::max(1, static_cast<int>(std::ceil((to - from) / step)));
        // Each vertex the one before turned by the step: two multiplications instead of a sine
        // and a cosine, with the ends exact.
        const Extended turn = (to - from) / steps;
        const Extended c = std::cos(turn);
        const Extended s = std::sin(turn);
        Extended dx = std::cos(from);
        Extended dy = std::sin(from);
        Polyline arc;
        arc.reserve(static_cast<std::size_t>(steps) + 1);
        for (int j = 0; j < steps; ++j) {
            arc.push_back({centre.x + radius * dx, centre.y + radius * dy});
            const Extended nx = dx * c - dy * s;
            dy = dx * s + dy * c;
            dx = nx;
        }
        arc.push_back(onCircle(centre, radius, to));
        arcs.push_back(std::move(arc));
    }
    return arcs;
}

}  // namespace telvor
