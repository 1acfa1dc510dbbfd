#include <memory>
#include <vector>

#include "constructions/abscissa.h"
#include "constructions/lagrange.h"

namespace telvor {
namespace {

// A product of factors (x - x_k) with its first and second derivative.
struct Product {
    Extended value = 1;
    Extended slope = 0;
    Extended bend = 0;

    // Times one more factor x - x_k, whose derivative is 1.
    void times(Extended factor) {
        bend = bend * factor + 2 * slope;
        slope = slope * factor + value;
        value = value * factor;
    }
};

}  // namespace

// Along x itself: (x, p(x)), (1, p'(x)), (0, p''(x)), with p(x) = sum_j c_j prod_{k != j} (x - x_k)
// and c_j = y_j / prod_{k != j} (x_j - x_k), the coefficients made once for the curve. The sum
// over the first m + 1 nodes grows by one node at a time: S_m = S_{m-1} (x - x_m) + c_m P_{m-1},
// with P_{m-1} the product of the factors before node m; both carry their first and second
// derivative along by the product rule. O(n) for each x, without dividing by x - x_j.
DifferentiableCurve LagrangeDerivatives(const ConstructionInputs& in) {
    const int n = in.LastIndex;
    auto nodes = std::make_shared<std::vector<Extended>>();
    auto coefficients = std::make_shared<std::vector<Extended>>();
    for (int j = 0; j <= n; ++j) {
        nodes->push_back(in.Points[j].X);
        Extended denominator = 1;
        for (int k = 0; k <= n; ++k) {
            if (k != j) {
                denominator =
                    denominator * (static_cast<Extended>(in.Points[j].X) - in.Points[k].X);
            }
        }
        coefficients->push_back(in.Points[j].Y / denominator);
    }
    DifferentiableCurve curve;
    curve.pieces = 1;
    curve.start = in.MinX;
    curve.end = in.MaxX;
    curve.rowParameter = [in](int, int row) { return Extended{Abscissa(in, row)}; };
    curve.at = [nodes, coefficients](int, Extended x) {
        Product before;
        Product sum{0, 0, 0};
        for (std::size_t m = 0; m < nodes->size(); ++m) {
            const Extended factor = x - (*nodes)[m];
            const Extended c = (*coefficients)[m];
            sum.bend = sum.bend * factor + 2 * sum.slope + c * before.bend;
            sum.slope = sum.slope * factor + sum.value + c * before.slope;
            sum.value = sum.value * factor + c * before.value;
            before.times(factor);
        }
        return PointDerivatives{{x, sum.value}, {1, sum.slope}, {0, sum.bend}};
    };
    return curve;
}

}  // namespace telvor
