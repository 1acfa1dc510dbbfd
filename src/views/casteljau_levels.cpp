#include "views/casteljau_levels.h"

#include "curves/abscissa.h"

namespace telvor {

// Level r from level r - 1: b_i := (1 - u) b_i + b_{i+1} u, with 1 - u formed in extended from
// the double u, both products and the sum in extended.
std::vector<Polyline> CasteljauLevels(const Polyline& control, int row) {
    const double u = RowParameter(row);
    const Extended rest = 1.0L - u;
    std::vector<Polyline> levels{control};
    while (levels.back().size() > 1) {
        const Polyline& below = levels.back();
        Polyline level(below.size() - 1);
        for (std::size_t i = 0; i < level.size(); ++i) {
            level[i].x = rest * below[i].x + below[i + 1].x * u;
            level[i].y = rest * below[i].y + below[i + 1].y * u;
        }
        levels.push_back(std::move(level));
    }
    return levels;
}

std::vector<Polyline> BezierLevels(const EditorState& s, int row) {
    Polyline control;
    for (int i = 0; i <= s.LastIndex; ++i) {
        control.push_back(ToPlane(s.Points[i]));
    }
    return CasteljauLevels(control, row);
}

}  // namespace telvor
