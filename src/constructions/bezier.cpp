#include "constructions/bezier.h"

#include <algorithm>

#include "constructions/abscissa.h"
#include "constructions/de_casteljau.h"
#include "parallel/split_rows.h"

namespace telvor {

// Plan, for each of the 101 parameters u = t / 100 (rounded to double): de Casteljau's levels
// from the control points, x and y one after the other; the single point of the last level is
// the sample. The rows are independent: two threads share them.
void Bezier(const ConstructionInputs& in, Curve& out) {
    const int n = in.LastIndex;
    out.SegmentCount = 1;
    CasteljauLevel controlX;
    CasteljauLevel controlY;
    for (int i = 0; i <= n; ++i) {
        controlX[i] = in.Points[i].X;
        controlY[i] = in.Points[i].Y;
    }
    // One coordinate of the curve's point at u.
    const auto pointAt = [n](const CasteljauLevel& control, double u) {
        CasteljauLevel b;
        std::copy_n(control.begin(), n + 1, b.begin());
        CasteljauPointFast(b, n, u);
        return b[0];
    };
    SplitRows(kSampleRows, [&](int first, int end) {
        for (int t = first; t < end; ++t) {
            const double u = RowParameter(t);
            out.SampleX[t][0] = pointAt(controlX, u);
            out.SampleY[t][0] = pointAt(controlY, u);
        }
    });
}

ConstructionAtT BezierAt(const ConstructionInputs& in, int, int row) {
    Polyline control;
    for (int i = 0; i <= in.LastIndex; ++i) {
        control.push_back(ToPlane(in.Points[i]));
    }
    ConstructionAtT at;
    at.levels = CasteljauLevels(control, row);
    // Level 0 is the control polygon, which the box "Lomena ciara" shows.
    at.firstLevel = 1;
    at.point = at.levels.back().front();
    return at;
}

BlendingFunctions BezierBlending(const ConstructionInputs& in, int, int samples) {
    const int n = in.LastIndex;
    BlendingFunctions plot;
    plot.wholeRange = true;
    plot.values = BernsteinFunctions(n, samples);
    plot.keys = PointKeys(0, n + 1);
    // B_i peaks at i / n.
    for (int i = 0; i <= n; ++i) {
        plot.homes.push_back(static_cast<double>(i) / n);
    }
    return plot;
}

}  // namespace telvor
