#include "views/de_boor_levels.h"

#include <algorithm>

namespace telvor {
namespace {

// The knots are the integers, held as exact extended values.
Extended knot(int i) {
    return i;
}

// Entry j of the lengthened polygon: the points, with copies of the first in front and of the
// last behind.
PlanePoint lengthened(const EditorState& s, int j) {
    return ToPlane(s.Points[std::clamp(j, 0, s.LastIndex)]);
}

// (1 - alpha) * left + alpha * right, with 1 - alpha formed in extended from the double alpha.
Extended interpolate(double alpha, Extended left, Extended right) {
    return (1 - Extended{alpha}) * left + alpha * right;
}

}  // namespace

// Piece k = column + 1 over [t_k, t_{k+1}]. At row s, t := ((t_{k+1} - t_k) s) / 100 + t_k,
// rounded to double; level r entry j (j = k - p + r..k) interpolates entries j - 1 and j of
// level r - 1 with alpha := (t - t_j) / (t_{j+p-r+1} - t_j), rounded to double. With integer
// knots the divisor is p - r + 1 >= 1.
std::vector<Polyline> DeBoorLevels(const EditorState& s, int p, int column, int row) {
    const int k = column + 1;
    const double t = static_cast<double>(((knot(k + 1) - knot(k)) * row) / 100.0L + knot(k));
    std::vector<Polyline> levels(1);
    for (int j = k - p; j <= k; ++j) {
        levels[0].push_back(lengthened(s, j));
    }
    for (int r = 1; r <= p; ++r) {
        const Polyline& below = levels.back();  // entries j = k - p + r - 1..k
        Polyline level;
        for (int j = k - p + r; j <= k; ++j) {
            const std::size_t i = static_cast<std::size_t>(j - (k - p + r - 1));
            const double alpha =
                static_cast<double>((Extended{t} - knot(j)) / (knot(j + p - r + 1) - knot(j)));
            level.push_back({interpolate(alpha, below[i - 1].x, below[i].x),
                             interpolate(alpha, below[i - 1].y, below[i].y)});
        }
        levels.push_back(std::move(level));
    }
    return levels;
}

}  // namespace telvor
