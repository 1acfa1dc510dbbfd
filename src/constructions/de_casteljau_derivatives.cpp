#include "constructions/de_casteljau.h"

namespace telvor {

// De Casteljau's levels in extended down to the last three points e0, e1, e2 (level n - 2): the
// point is two more levels, B' = n (d1 - d0) from the two points d0, d1 of level n - 1, and
// B'' = n (n - 1) (e2 - 2 e1 + e0).
PointDerivatives CasteljauDerivatives(const PlanePoint* control, int n, Extended u) {
    Polyline level(control, control + n + 1);
    const Extended rest = 1 - u;
    const auto step = [rest, u](Polyline& points) {
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            points[i] = {rest * points[i].x + points[i + 1].x * u,
                         rest * points[i].y + points[i + 1].y * u};
        }
        points.pop_back();
    };
    PointDerivatives d;
    while (level.size() > 3) {
        step(level);
    }
    if (level.size() == 3) {
        const Extended scale = n * (n - 1);
        d.second = {(level[2].x - 2 * level[1].x + level[0].x) * scale,
                    (level[2].y - 2 * level[1].y + level[0].y) * scale};
        step(level);
    }
    if (level.size() == 2) {
        d.first = {(level[1].x - level[0].x) * n, (level[1].y - level[0].y) * n};
        step(level);
    }
    d.point = level[0];
    return d;
}

}  // namespace telvor
