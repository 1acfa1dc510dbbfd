#include "views/blending_functions.h"

#include <algorithm>
#include <array>
#include <optional>

#include "curves/blend_weights.h"
#include "curves/curve_catalog.h"
#include "state/parameters.h"
#include "views/cubic_blend_at.h"
#include "views/interpolation_terms.h"

namespace telvor {
namespace {

using Values = std::vector<std::vector<double>>;

double parameterOf(int i, int samples) {
    return static_cast<double>(i) / (samples - 1);
}

// Fills values[f][i] = weights(parameter i)[f] for weights that give a fixed number of values.
template <typename Weights>
Values sampled(int functions, int samples, Weights weights) {
    Values values(functions, std::vector<double>(samples));
    for (int i = 0; i < samples; ++i) {
        const auto w = weights(parameterOf(i, samples));
        for (int f = 0; f < functions; ++f) {
            values[f][i] = static_cast<double>(w[f]);
        }
    }
    return values;
}

// The Bernstein polynomials of degree n at u, by the same repeated interpolation as de
// Casteljau's: b_i := (1 - u) b_i + u b_{i-1}.
std::vector<double> bernstein(int n, double u) {
    std::vector<double> b(n + 1, 0.0);
    b[0] = 1.0;
    for (int r = 1; r <= n; ++r) {
        for (int i = r; i >= 1; --i) {
            b[i] = (1 - u) * b[i] + u * b[i - 1];
        }
        b[0] = (1 - u) * b[0];
    }
    return b;
}

// The p + 1 uniform B-spline basis functions of degree p that are non-zero on the knot span
// [k, k + 1], at t in that span (Cox and de Boor's recursion, knots at the integers):
// N[r] belongs to the entry k - p + r of the lengthened polygon.
std::vector<double> uniformBasis(int p, int k, double t) {
    std::vector<double> n(p + 1, 0.0);
    std::vector<double> left(p + 1);
    std::vector<double> right(p + 1);
    n[0] = 1.0;
    for (int j = 1; j <= p; ++j) {
        left[j] = t - (k + 1 - j);
        right[j] = (k + j) - t;
        double saved = 0.0;
        for (int r = 0; r < j; ++r) {
            const double part = n[r] / (right[r + 1] + left[j - r]);  // the divisor is j
            n[r] = saved + right[r + 1] * part;
            saved = left[j - r] * part;
        }
        n[j] = saved;
    }
    return n;
}

// Each point's weight over the whole range [1, M + 1] of the pieces; the copies of the end
// points add to the weights of the end points.
BlendingFunctions bSpline(const EditorState& s, int samples) {
    const FieldReading<int> degree = ReadParameters(s).degree;
    if (!degree.ok()) {
        return {};
    }
    const int p = degree.value();
    const int pieces = s.LastIndex + p - 1;
    if (pieces < 1) {
        return {};
    }
    BlendingFunctions plot{true, Values(s.LastIndex + 1, std::vector<double>(samples, 0.0)), {}};
    for (int i = 0; i < samples; ++i) {
        const double t = 1 + parameterOf(i, samples) * pieces;
        const int k = std::clamp(static_cast<int>(t), 1, pieces);
        const std::vector<double> n = uniformBasis(p, k, t);
        for (int r = 0; r <= p; ++r) {
            plot.values[std::clamp(k - p + r, 0, s.LastIndex)][i] += n[r];
        }
    }
    for (int joint = 1; joint < pieces; ++joint) {
        plot.joints.push_back(static_cast<double>(joint) / pieces);
    }
    return plot;
}

// L_j(x) across the width of the area; the same functions weigh the points in Newton's form.
BlendingFunctions interpolation(const EditorState& s, int samples) {
    if (TwoPointsShareX(s.Points, s.LastIndex)) {
        return {};
    }
    BlendingFunctions plot{true, Values(s.LastIndex + 1, std::vector<double>(samples)), {}};
    for (int i = 0; i < samples; ++i) {
        const double x = s.MinX + parameterOf(i, samples) * (s.MaxX - s.MinX);
        for (int j = 0; j <= s.LastIndex; ++j) {
            plot.values[j][i] = LagrangeBasis(s, j, x);
        }
    }
    return plot;
}

BlendingFunctions bernsteinOf(int n, int samples, bool wholeRange) {
    Values values(n + 1, std::vector<double>(samples));
    for (int i = 0; i < samples; ++i) {
        const std::vector<double> b = bernstein(n, parameterOf(i, samples));
        for (int f = 0; f <= n; ++f) {
            values[f][i] = b[f];
        }
    }
    return {wholeRange, std::move(values), {}};
}

// h00, h10, h01, h11: the weights of P_k, D_k, P_{k+1} and D_{k+1} in a piece.
BlendingFunctions hermite(int samples) {
    return {false,
            sampled(4, samples,
                    [](double u) {
                        const double u2 = u * u;
                        const double u3 = u2 * u;
                        return std::array<double, 4>{2 * u3 - 3 * u2 + 1, u3 - 2 * u2 + u,
                                                     -2 * u3 + 3 * u2, u3 - u2};
                    }),
            {}};
}

BlendingFunctions cardinal(const EditorState& s, int samples) {
    const FieldReading<double> alpha = ReadParameters(s).alfaBeta1;
    if (!alpha.ok()) {
        return {};
    }
    return {false,
            sampled(4, samples, [&](double t) { return CardinalWeights(alpha.value(), t).w; }),
            {}};
}

BlendingFunctions betaSpline(const EditorState& s, int samples) {
    const Parameters fields = ReadParameters(s);
    if (!fields.alfaBeta1.ok() || !fields.beta2.ok()) {
        return {};
    }
    const BetaShape shape = BetaShapeOf(fields.alfaBeta1.value(), fields.beta2.value());
    const Extended delta = BetaDenominator(shape);
    if (delta == 0) {
        return {};
    }
    return {false,
            sampled(4, samples,
                    [&](double t) {
                        std::array<Extended, 4> w = BetaNumerators(shape, t).w;
                        for (Extended& weight : w) {
                            weight /= delta;
                        }
                        return w;
                    }),
            {}};
}

}  // namespace

BlendingFunctions BlendingFunctionsOf(const EditorState& s, int samples) {
    if (s.LastIndex < 1) {
        return {};
    }
    switch (s.CurveType) {
        case kLagrange:
        case kNewton:
            return interpolation(s, samples);
        case kBezier:
            return bernsteinOf(s.LastIndex, samples, true);
        case kC2Spline:
            return hermite(samples);
        case kCardinal:
            return cardinal(s, samples);
        case kBetaSpline:
            return betaSpline(s, samples);
        case kBSpline:
            return bSpline(s, samples);
        case kPiecewiseBezier:
            return s.LastIndex >= 3 ? bernsteinOf(3, samples, false) : BlendingFunctions{};
        default:
            return {};
    }
}

}  // namespace telvor
