#pragma once

#include <string>
#include <vector>

#include "state/editor_state.h"

namespace telvor {

// The blending functions of a construction, sampled for a plot at `samples` (at least 2)
// parameters spread evenly over the plotted range: values[f][i] is function f at parameter
// i / (samples - 1) of that range. Each function is the weight of one control point in the
// curve's point, except for the C2 spline, whose piece blends its two end points and two end
// derivatives (the Hermite form). The values are for a plot: they need not be the samples'
// arithmetic bit for bit.
struct BlendingFunctions {
    // Over the whole parameter range (Bezier, B-spline, the interpolation polynomials across the
    // width) rather than over one piece.
    bool wholeRange = false;
    std::vector<std::vector<double>> values;
    // Where the range is marked inside, as fractions of it: the B-spline's inner knots, where its
    // pieces meet, and the interpolation polynomials' nodes.
    std::vector<double> marks;
    // What each function weighs, as the key names it: the number of a control point as its marker
    // shows it, with ' for the derivative at that point, * for a point that the construction
    // computes.
    std::vector<std::string> keys;
    // Where each function belongs along the range, as a fraction of it, for its key: its node,
    // or where it peaks. Over one piece, none.
    std::vector<double> homes;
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
        const auto& w = weights(PlotParameter(i, samples));
        for (int f = 0; f < functions; ++f) {
            values[f][i] = static_cast<double>(w[f]);
        }
    }
    return values;
}

// The key of control point `index`: its number.
std::vector<std::string> PointKeys(int first, int count);
// The keys of the control points first + 0..3 of a piece, with the indices beyond the ends taken
// by the copies of the end points, as the four-point splines take them.
std::vector<std::string> EndCopiedKeys(int first, int lastIndex);

// Where each function peaks, as a fraction of the range: its first largest sample.
std::vector<double> PeakHomes(const std::vector<std::vector<double>>& values);

}  // namespace telvor
