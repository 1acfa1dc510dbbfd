#include "constructions/de_casteljau.h"

#include <algorithm>

#include "constructions/abscissa.h"

namespace telvor {
namespace {

// The Bernstein polynomials of degree n at u into b[0..n], by the same repeated interpolation as
// de Casteljau's: b_i := (1 - u) b_i + u b_{i-1}.
void bernstein(int n, double u, std::vector<double>& b) {
    std::fill(b.begin(), b.end(), 0.0);
    b[0] = 1.0;
    for (int r = 1; r <= n; ++r) {
        for (int i = r; i >= 1; --i) {
            b[i] = (1 - u) * b[i] + u * b[i - 1];
        }
        b[0] = (1 - u) * b[0];
    }
}

}  // namespace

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

std::vector<std::vector<double>> BernsteinFunctions(int n, int samples) {
    std::vector<double> b(n + 1);
    return SampledFunctions(n + 1, samples, [n, &b](double u) -> const std::vector<double>& {
        bernstein(n, u, b);
        return b;
    });
}

}  // namespace telvor
