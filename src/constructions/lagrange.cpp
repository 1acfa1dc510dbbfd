#include "constructions/lagrange.h"

#include "constructions/abscissa.h"
#include "parallel/split_rows.h"

namespace telvor {

// Plan, for each of the 101 abscissae x:
//  1. the basis value L_j(x) for each point j;
//  2. p(x) = sum_j y_j L_j(x), added in ascending j in extended.
// The rows are independent: two threads share them.
void Lagrange(const ConstructionInputs& in, Curve& out) {
    out.SegmentCount = 1;
    SplitRows(kSampleRows,
              [&in, &out](int first, int end) { LagrangeRowsFast(in, first, end, out); });
}

double LagrangeBasis(const ConstructionInputs& in, int j, double x) {
    double basis = 1.0;
    for (int k = 0; k <= in.LastIndex; ++k) {
        if (k != j) {
            const Extended fromNode = Extended{x} - in.Points[k].X;
            const int divisor = in.Points[j].X - in.Points[k].X;
            basis = static_cast<double>((fromNode * basis) / divisor);
        }
    }
    return basis;
}

ConstructionAtT LagrangeAt(const ConstructionInputs& in, int, int row) {
    ConstructionAtT at;
    const double x = Abscissa(in, row);
    Extended y = 0;
    for (int j = 0; j <= in.LastIndex; ++j) {
        const double basis = LagrangeBasis(in, j, x);
        y = y + static_cast<Extended>(in.Points[j].Y) * basis;
        at.bars.push_back({static_cast<Extended>(in.Points[j].X), basis});
    }
    at.point = {Extended{x}, y};
    at.abscissa = x;
    return at;
}

BlendingFunctions LagrangeBlending(const ConstructionInputs& in, int samples) {
    BlendingFunctions plot{true, {}, {}};
    plot.values.assign(in.LastIndex + 1, std::vector<double>(samples));
    for (int i = 0; i < samples; ++i) {
        const double x = in.MinX + PlotParameter(i, samples) * (in.MaxX - in.MinX);
        for (int j = 0; j <= in.LastIndex; ++j) {
            plot.values[j][i] = LagrangeBasis(in, j, x);
        }
    }
    return plot;
}

}  // namespace telvor
