// The blending functions that the plot shows: the weights of the points add up to one wherever
// the curve is, the keys name the points they weigh, and without functions the plot says why.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "basis_plot_support.h"
#include "constructions/catalog.h"
#include "constructions/lagrange.h"
#include "render/recording_canvas.h"
#include "render/refres.h"
#include "render/teaching/basis_plot_drawing.h"
#include "render/teaching/panel_drawing.h"
#include "test_support.h"

namespace telvor {
namespace {

using testing::MakeState;
using testing::PlotOf;
using testing::SetFields;
using Call = RecordingCanvas::Call;
using Op = RecordingCanvas::Op;

struct BlendingCase {
    const char* name;
    CurveNumber curve;
    int points;
    const char* e1;
    const char* e2;
    const char* e3;
    std::size_t functions;
    bool wholeRange;
    friend void PrintTo(const BlendingCase& c, std::ostream* os) { *os << c.name; }
};

class Blending : public ::testing::TestWithParam<BlendingCase> {};

// The C2 spline's Hermite form is left out: its derivative weights do not add up to one. Through
// many points the interpolation polynomials' values are large and cancel: the sum is then as
// near one as their magnitudes allow.
TEST_P(Blending, WeighThePointsWithWeightsAddingUpToOne) {
    const BlendingCase& c = GetParam();
    std::mt19937 rng(99);
    auto s = MakeState(testing::RandomPoints(rng, c.points, true), c.curve);
    SetFields(*s, c.e1, c.e2, c.e3);
    const BasisPlot plot = PlotOf(*s);
    ASSERT_EQ(plot.reason, nullptr);
    const BlendingFunctions& functions = plot.functions;
    ASSERT_EQ(functions.values.size(), c.functions);
    EXPECT_EQ(functions.keys.size(), c.functions);
    EXPECT_EQ(functions.wholeRange, c.wholeRange);
    EXPECT_EQ(functions.homes.size(), c.wholeRange ? c.functions : 0u);
    for (int i = 0; i < kPlotSamples; ++i) {
        double sum = 0;
        double magnitude = 0;
        for (const std::vector<double>& function : functions.values) {
            ASSERT_EQ(function.size(), static_cast<std::size_t>(kPlotSamples));
            sum += function[i];
            magnitude += std::fabs(function[i]);
        }
        EXPECT_NEAR(sum, 1.0, 1e-9 * magnitude) << "at sample " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Constructions, Blending,
    ::testing::Values(BlendingCase{"Lagrange", kLagrange, 6, "1", "0", "3", 6, true},
                      BlendingCase{"LagrangeFortyOne", kLagrange, 41, "1", "0", "3", 41, true},
                      BlendingCase{"Newton", kNewton, 4, "1", "0", "3", 4, true},
                      BlendingCase{"Bezier", kBezier, 41, "1", "0", "3", 41, true},
                      BlendingCase{"Cardinal", kCardinal, 5, "0.5", "0", "3", 4, false},
                      BlendingCase{"BetaSpline", kBetaSpline, 5, "1.7", "6", "3", 4, false},
                      BlendingCase{"BSplineCubic", kBSpline, 12, "1", "0", "3", 12, true},
                      BlendingCase{"BSplineDegree40", kBSpline, 41, "1", "0", "40", 41, true},
                      BlendingCase{"BSplineDegree0", kBSpline, 5, "1", "0", "0", 5, true},
                      BlendingCase{"PiecewiseBezier", kPiecewiseBezier, 7, "1", "0", "3", 4,
                                   false}),
    [](const auto& info) { return std::string(info.param.name); });

// The plot takes L_j(x) by products of its own; they are the construction's basis values.
TEST(Blending, LagrangeFunctionsAreTheConstructionsBasisValues) {
    std::mt19937 rng(5);
    for (const int count : {2, 7, 20, 41}) {
        auto s = MakeState(testing::RandomPoints(rng, count, true), kLagrange);
        const BlendingFunctions functions = PlotOf(*s).functions;
        const ConstructionInputs in = InputsOf(*s);
        for (int i = 0; i < kPlotSamples; i += 7) {
            const double x = s->MinX + PlotParameter(i, kPlotSamples) * (s->MaxX - s->MinX);
            for (int j = 0; j < count; ++j) {
                const double expected = LagrangeBasis(in, j, x);
                EXPECT_NEAR(functions.values[j][i], expected,
                            1e-9 * std::max(1.0, std::fabs(expected)))
                    << count << " points, L_" << j << " at " << x;
            }
        }
        // Each key sits at its node.
        for (int j = 0; j < count; ++j) {
            EXPECT_EQ(functions.keys[j], std::to_string(j));
            EXPECT_DOUBLE_EQ(functions.homes[j],
                             (s->Points[j].X - s->MinX) / double(s->MaxX - s->MinX));
        }
    }
}

TEST(Blending, TheBSplineStartsAndEndsAtItsEndPointsAndIsMarkedAtItsKnots) {
    auto s = MakeState({{10, 10}, {100, 200}, {300, 50}, {400, 400}, {600, 100}}, kBSpline);
    s->Views.hundredths = 250;
    s->Views.construction = true;
    const BasisPlot plot = PlotOf(*s);
    const BlendingFunctions& functions = plot.functions;
    EXPECT_DOUBLE_EQ(functions.values.front().front(), 1.0);
    EXPECT_DOUBLE_EQ(functions.values.back().back(), 1.0);
    // 4 + 3 - 1 = 6 pieces meet at 5 inner knots; t runs from 0 to 6, and 2.50 lies at 5/12.
    EXPECT_EQ(functions.marks, (std::vector<double>{1 / 6.0, 2 / 6.0, 3 / 6.0, 4 / 6.0, 5 / 6.0}));
    EXPECT_EQ(plot.firstT, 0);
    EXPECT_EQ(plot.lastT, 6);
    ASSERT_TRUE(plot.t.has_value());
    EXPECT_DOUBLE_EQ(*plot.t, 250 / 600.0);
    // The end points peak at the ends.
    EXPECT_EQ(functions.homes.front(), 0.0);
    EXPECT_EQ(functions.homes.back(), 1.0);
}

struct KeyCase {
    const char* name;
    CurveNumber curve;
    int points;
    int hundredths;
    std::vector<std::string> keys;
    int firstT;
};

// Over one piece the four functions weigh the points of the piece that holds t: the cardinal
// spline and the Beta-spline take copies of the end points at the ends, the C2 spline the end
// points and the derivatives there, the piecewise Bezier curve two computed inner points.
TEST(Blending, OverOnePieceTheKeysAreThePointsOfThePieceThatHoldsT) {
    const KeyCase cases[] = {
        {"cardinal, first piece", kCardinal, 6, 30, {"0", "0", "1", "2"}, 0},
        {"cardinal, inner piece", kCardinal, 6, 270, {"1", "2", "3", "4"}, 2},
        {"cardinal, last piece", kCardinal, 6, 500, {"3", "4", "5", "5"}, 4},
        {"beta, first piece", kBetaSpline, 6, 0, {"0", "0", "0", "1"}, 0},
        {"beta, inner piece", kBetaSpline, 6, 399, {"1", "2", "3", "4"}, 3},
        {"beta, last piece", kBetaSpline, 6, 700, {"4", "5", "5", "5"}, 6},
        {"C2, inner piece", kC2Spline, 6, 250, {"2", "2'", "3", "3'"}, 2},
        {"piecewise, first piece", kPiecewiseBezier, 7, 50, {"0", "1", "2", "3"}, 0},
        {"piecewise, third piece", kPiecewiseBezier, 7, 250, {"4", "*", "*", "5"}, 2},
    };
    for (const KeyCase& c : cases) {
        std::vector<TPoint> points;
        for (int i = 0; i < c.points; ++i) {
            points.push_back({40 + 90 * i, i % 2 == 0 ? 100 : 300});
        }
        auto s = MakeState(points, c.curve);
        s->Views.hundredths = c.hundredths;
        const BasisPlot plot = PlotOf(*s);
        EXPECT_EQ(plot.functions.keys, c.keys) << c.name;
        EXPECT_EQ(plot.firstT, c.firstT) << c.name;
        EXPECT_EQ(plot.lastT, c.firstT + 1) << c.name;
        EXPECT_FALSE(plot.t.has_value()) << c.name << ": t shows only with the construction";
    }
}

// Without functions the plot says why, in the words the legend uses.
TEST(Blending, WithoutACurveThePlotSaysWhy) {
    struct Case {
        CurveNumber curve;
        const char* e1;
        const char* e3;
        std::vector<TPoint> points;
        const char* reason;
    };
    const Case cases[] = {
        {kNoCurve, "1", "3", {{5, 5}, {50, 9}}, "ziadna krivka"},
        {kLagrange, "1", "3", {{5, 5}, {5, 90}}, "rovnake x"},
        {kBezier, "1", "3", {{5, 5}}, "malo bodov"},
        {kBezier, "1", "3", {}, "malo bodov"},
        {kCardinal, "x", "3", {{5, 5}, {50, 9}}, "zle cislo"},
        {kBetaSpline, "-1", "3", {{5, 5}, {50, 9}}, "neplatna operacia"},
        {kBSpline, "1", "41", {{5, 5}, {50, 9}}, "zly stupen"},
        {kPiecewiseBezier, "1", "3", {{5, 5}, {50, 9}}, "malo bodov"},
    };
    for (const Case& c : cases) {
        auto s = MakeState(c.points, c.curve);
        SetFields(*s, c.e1, "0", c.e3);
        const BasisPlot plot = PlotOf(*s);
        ASSERT_NE(plot.reason, nullptr) << c.reason;
        EXPECT_STREQ(plot.reason, c.reason);
        EXPECT_TRUE(plot.functions.values.empty()) << c.reason;
        const char* caption = c.curve == kNoCurve ? nullptr : FindCurve(c.curve)->caption;
        EXPECT_EQ(plot.caption, caption) << c.reason;

        // Drawn, the plot writes the title and the reason, and no line of a function.
        RecordingCanvas canvas;
        DrawBasisPlot(plot, canvas, kPanelPlotBox, SourceText);
        std::vector<std::string> texts;
        for (const Call& call : canvas.calls) {
            if (call.op == Op::Text) {
                texts.push_back(call.text);
            }
            EXPECT_NE(call.op, Op::LineTo) << c.reason;
        }
        EXPECT_EQ(texts,
                  (std::vector<std::string>{caption ? caption : "Bazove funkcie", c.reason}));
    }
}

}  // namespace
}  // namespace telvor
