#pragma once

#include <vector>

#include "state/editor_state.h"

namespace telvor {

// The blending functions of a construction, sampled for a plot at `samples` (at least 2)
// parameters spread evenly over the plotted range: values[f][i] is function f at parameter
// i / (samples - 1) of that range. Each function is the weight of one control point in the
// curve's point, except for the C2 spline, whose piece blends its two end points and two end
// derivatives (the Hermite form).
struct BlendingFunctions {
    // Over the whole parameter range (Bezier, B-spline, the interpolation polynomials across the
    // width) rather than over one piece.
    bool wholeRange = false;
    std::vector<std::vector<double>> values;
    // Where the pieces meet, as fractions of the range (the B-spline's inner knots).
    std::vector<double> joints;
};

// Parameter i of `samples` spread evenly over 0..1.
inline double PlotParameter(int i, int samples) {
    return static_cast<double>(i) / (samples - 1);
}

// values[f][i] = weights(parameter i)[f], for weights that give `functions` values.
template <typename Weights>
std::vector<std::vector<double>> SampledFunctions(int functions, int samples, Weights weights) {
    std::vector<std::vector<double>> values(functions, std::vector<double>(samples));
    for (int i = 0; i < samples; ++i) {
        const auto w = weights(PlotParameter(i, samples));
        for (int f = 0; f < functions; ++f) {
            values[f][i] = static_cast<double>(w[f]);
        }
    }
    return values;
}

// The blending functions of the current construction; empty when it has no curve to show: too
// few points, a same-x clash, a field that it cannot read, a Beta-spline denominator of zero.
BlendingFunctions BlendingFunctionsOf(const EditorState& s, int samples);

}  // namespace telvor
