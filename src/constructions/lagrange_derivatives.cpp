#include <array>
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

    // Times one more factor (x - node), whose derivative is 1.
    void times(Extended factor) {
        bend = bend * factor + 2 * slope;
        slope = slope * factor + value;
        value = value * factor;
    }
};

}  // namespace

// Along x itself: (x, p(x)), (1, p'(x)), (0, p''(x)), with p(x) = sum_j c_j prod_{k != j} (x - x_k)
// and c_j = y_j / prod_{k != j} (x_j - x_k), the coefficients made once for the curve. The
// products without factor j are those of the factors before j and after j, built up from both
// ends with the product rule: O(n) for each x.
DifferentiableCurve LagrangeDerivatives(const ConstructionInputs& in) {
    const int n = in.LastIndex;
    auto nodes = std::make_shared<std::vector<Extended>>();
    auto coefficients = std::make_shared<std::vector<Extended>>();
    for (int j = 0; j <= n; ++j) {
        nodes->push_back(in.Points[j].X);
        Extended denominator = 1;
        for (int k = 0; k <= n; ++k) {
            if (k != j) {
                denominator = denominator * (Extended{in.Points[j].X} - in.Points[k].X);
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
        const std::size_t count = nodes->size();
        // after[j]: the factors after j.
        std::array<Product, kMaxPoints> after;
        after[count - 1] = Product();
        for (std::size_t j = count - 1; j > 0; --j) {
            after[j - 1] = after[j];
            after[j - 1].times(x - (*nodes)[j]);
        }
        Product before;
        Extended y = 0, dy = 0, ddy = 0;
        for (std::size_t j = 0; j < count; ++j) {
            const Product& a = after[j];
            const Extended c = (*coefficients)[j];
            y = y + c * (before.value * a.value);
            dy = dy + c * (before.slope * a.value + before.value * a.slope);
            ddy = ddy +
                  c * (before.bend * a.value + 2 * before.slope * a.slope + before.value * a.bend);
            before.times(x - (*nodes)[j]);
        }
        return PointDerivatives{{x, y}, {1, dy}, {0, ddy}};
    };
    return curve;
}

}  // namespace telvor
