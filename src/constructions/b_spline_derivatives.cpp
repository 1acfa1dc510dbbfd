#include <algorithm>

#include "constructions/b_spline.h"

namespace telvor {

// De Boor's levels in extended at t = t_k + u on the knot span [k, k + 1] of piece k (column
// k - 1). With the knots one apart, the two points d0, d1 of level p - 1 give C' = p (d1 - d0),
// and the three points e0, e1, e2 of level p - 2 give C'' = p (p - 1) / 2 (e2 - 2 e1 + e0)
// (the blossom's points at the knot pairs (k - 1, k), (k, k + 1), (k + 1, k + 2)).
DifferentiableCurve BSplineDerivatives(const ConstructionInputs& in) {
    const int p = in.Fields.degree.value();
    DifferentiableCurve curve;
    curve.pieces = std::max(0, in.LastIndex + p - 1);
    // The row's parameter less the knot t_k: exact, as t is a double below 2^7.
    curve.rowParameter = [](int column, int row) {
        return BSplineParameter(BSplineRowOffset(row), column + 1) - BSplineKnot(column + 1);
    };
    curve.at = [in, p](int column, Extended u) {
        const int k = column + 1;
        const Extended t = BSplineKnot(k) + u;
        Polyline level;
        for (int j = k - p; j <= k; ++j) {
            level.push_back(ToPlane(EndCopied(in, j)));
        }
        PointDerivatives d;
        for (int r = 1; r <= p + 1; ++r) {
            // level holds the entries j = k - p + r - 1..k of level r - 1.
            if (level.size() == 3) {
                const Extended scale = Extended(p * (p - 1)) / 2;
                d.second = {(level[2].x - 2 * level[1].x + level[0].x) * scale,
                            (level[2].y - 2 * level[1].y + level[0].y) * scale};
            }
            if (level.size() == 2) {
                d.first = {(level[1].x - level[0].x) * p, (level[1].y - level[0].y) * p};
            }
            if (r > p) {
                break;
            }
            for (int j = k; j >= k - p + r; --j) {
                const std::size_t i = static_cast<std::size_t>(j - (k - p + r - 1));
                const Extended alpha = (t - BSplineKnot(j)) / Extended(p - r + 1);
                level[i] = {(1 - alpha) * level[i - 1].x + alpha * level[i].x,
                            (1 - alpha) * level[i - 1].y + alpha * level[i].y};
            }
            level.erase(level.begin());
        }
        d.point = level[0];
        return d;
    };
    return curve;
}

}  // namespace telvor
