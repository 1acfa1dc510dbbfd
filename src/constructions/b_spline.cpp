#include "constructions/b_spline.h"

#include <algorithm>

#include "parallel/split_rows.h"

namespace telvor {
namespace {

// De Boor's levels for row `row` of piece k, level by level.
std::vector<Polyline> deBoorLevels(const ConstructionInputs& in, int p, int k, int row) {
    const double t = BSplineParameter(BSplineRowOffset(row), k);
    std::vector<Polyline> levels(1);
    for (int j = k - p; j <= k; ++j) {
        levels[0].push_back(ToPlane(EndCopied(in, j)));
    }
    for (int r = 1; r <= p; ++r) {
        const Polyline& below = levels.back();  // entries j = k - p + r - 1..k
        Polyline level;
        for (int j = k - p + r; j <= k; ++j) {
            const std::size_t i = static_cast<std::size_t>(j - (k - p + r - 1));
            const double alpha = DeBoorWeight(t, j, p, r);
            level.push_back({DeBoorStep(alpha, below[i - 1].x, below[i].x),
                             DeBoorStep(alpha, below[i - 1].y, below[i].y)});
        }
        levels.push_back(std::move(level));
    }
    return levels;
}

// The p + 1 uniform B-spline basis functions of degree p that are non-zero on the knot span
// [k, k + 1], at t in that span, into n[0..p] (Cox and de Boor's recursion, knots at the
// integers): n[r] belongs to the entry k - p + r of the lengthened polygon. Every divisor of
// step j is j, so each step multiplies by its reciprocal; left and right are scratch.
struct UniformBasis {
    explicit UniformBasis(int p) : p(p), n(p + 1), left(p + 1), right(p + 1), reciprocal(p + 1) {
        for (int j = 1; j <= p; ++j) {
            reciprocal[j] = 1.0 / j;
        }
    }

    void at(int k, double t) {
        n[0] = 1.0;
        for (int j = 1; j <= p; ++j) {
            left[j] = t - (k + 1 - j);
            right[j] = (k + j) - t;
            double saved = 0.0;
            for (int r = 0; r < j; ++r) {
                const double part = n[r] * reciprocal[j];
                n[r] = saved + right[r + 1] * part;
                saved = left[j - r] * part;
            }
            n[j] = saved;
        }
    }

    int p;
    std::vector<double> n, left, right, reciprocal;
};

}  // namespace

// Plan:
//  1. the degree p from E3;
//  2. M := LastIndex + p - 1 pieces; SegmentCount := M, whatever its sign;
//  3. level 0: the points with p copies of the first in front and of the last behind;
//  4. piece k = 1..M over the knots [k, k + 1], column k - 1: for each row, de Boor's algorithm.
// Every value is a convex combination of control points: no step can fail, so the order of the
// samples is free. They are taken row by row, so that neighbouring pieces share their weights,
// and two threads share the rows.
void BSpline(const ConstructionInputs& in, Curve& out) {
    const int p = in.Fields.degree.value();
    out.SegmentCount = in.LastIndex + p - 1;
    SplitRows(kSampleRows,
              [&in, &out, p](int first, int end) { BSplineRowsFast(in, p, first, end, out); });
}

ConstructionAtT BSplineAt(const ConstructionInputs& in, int column, int row) {
    ConstructionAtT at;
    at.levels = deBoorLevels(in, in.Fields.degree.value(), column + 1, row);
    at.point = at.levels.back().front();
    at.pieceBand = true;
    return at;
}

BlendingFunctions BSplineBlending(const ConstructionInputs& in, int, int samples) {
    const int p = in.Fields.degree.value();
    const int pieces = in.LastIndex + p - 1;
    if (pieces < 1) {
        return {};
    }
    BlendingFunctions plot;
    plot.wholeRange = true;
    plot.values.assign(in.LastIndex + 1, std::vector<double>(samples, 0.0));
    UniformBasis basis(p);
    for (int i = 0; i < samples; ++i) {
        const double t = 1 + PlotParameter(i, samples) * pieces;
        const int k = std::clamp(static_cast<int>(t), 1, pieces);
        basis.at(k, t);
        for (int r = 0; r <= p; ++r) {
            plot.values[std::clamp(k - p + r, 0, in.LastIndex)][i] += basis.n[r];
        }
    }
    for (int knot = 1; knot < pieces; ++knot) {
        plot.marks.push_back(static_cast<double>(knot) / pieces);
    }
    plot.keys = PointKeys(0, in.LastIndex + 1);
    plot.homes = PeakHomes(plot.values);
    return plot;
}

}  // namespace telvor
