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

// L_j(x) = prod_{k != j} (x - x_k) / prod_{k != j} (x_j - x_k): the denominators once, and at each
// x the products of the factors before and after j, so that every x costs a few products per
// point rather than a chain over every point. No factor is divided, so a node itself is no
// special case. The magnitudes stay far inside a double: at most 41 factors below 2^22 each.
BlendingFunctions LagrangeBlending(const ConstructionInputs& in, int, int samples) {
    const int n = PointCount(in);
    const auto node = [&in](int k) { return static_cast<double>(in.Points[k].X); };
    std::vector<double> denominators(n, 1.0);
    for (int j = 0; j < n; ++j) {
        for (int k = 0; k < n; ++k) {
            if (k != j) {
                denominators[j] *= node(j) - node(k);
            }
        }
    }
    BlendingFunctions plot;
    plot.wholeRange = true;
    plot.values.assign(n, std::vector<double>(samples));
    std::vector<double> before(n + 1);
    const double width = in.MaxX - in.MinX;
    for (int i = 0; i < samples; ++i) {
        const double x = in.MinX + PlotParameter(i, samples) * width;
        before[0] = 1.0;
        for (int k = 0; k < n; ++k) {
            before[k + 1] = before[k] * (x - node(k));
        }
        double after = 1.0;
        for (int j = n - 1; j >= 0; --j) {
            plot.values[j][i] = before[j] * after / denominators[j];
            after *= x - node(j);
        }
    }
    plot.keys = PointKeys(0, n);
    for (int j = 0; j < n; ++j) {
        plot.homes.push_back((node(j) - in.MinX) / width);
    }
    plot.marks = plot.homes;
    return plot;
}

}  // namespace telvor
