// The blending functions that the plot shows, and the plot itself: the weights of the points add
// up to one wherever the curve is, the plot's range fits them, its key names the points they
// weigh, and without functions it says why.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "constructions/catalog.h"
#include "constructions/lagrange.h"
#include "render/recording_canvas.h"
#include "render/refres.h"
#include "render/teaching/basis_plot_drawing.h"
#include "render/teaching/panel_drawing.h"
#include "render/teaching/view_colours.h"
#include "test_support.h"

namespace telvor {
namespace {

using testing::MakeState;
using Call = RecordingCanvas::Call;
using Op = RecordingCanvas::Op;

// The plot that the redraw of `s` makes with the blending functions on.
BasisPlot plotOf(EditorState& s) {
    s.Views.basis = true;
    RecordingCanvas canvas;
    TeachingPanel panel;
    try {
        Refres(s, canvas, {}, &panel);
    } catch (const TelvorError&) {
    }
    EXPECT_TRUE(panel.plot.has_value());
    return panel.plot.value_or(BasisPlot{});
}

void setFields(EditorState& s, const char* e1, const char* e2, const char* e3) {
    s.E1 = e1;
    s.E2 = e2;
    s.E3 = e3;
}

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
    setFields(*s, c.e1, c.e2, c.e3);
    const BasisPlot plot = plotOf(*s);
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
        const BlendingFunctions functions = plotOf(*s).functions;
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
    const BasisPlot plot = plotOf(*s);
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
        const BasisPlot plot = plotOf(*s);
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
        setFields(*s, c.e1, "0", c.e3);
        const BasisPlot plot = plotOf(*s);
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

// What a plot drew: its frame, the segments drawn in the functions' colours, the lines of the
// values 0 and 1, and its texts.
struct DrawnPlot {
    Call frame;
    std::vector<Call> segments;  // moveTo and lineTo pairs, as pixels
    std::vector<Call> levels;
    std::vector<std::string> texts;
};

DrawnPlot drawPlot(const BasisPlot& plot, PanelBox box) {
    RecordingCanvas canvas;
    DrawBasisPlot(plot, canvas, box, SourceText);
    DrawnPlot drawn{Call::rectangle(0, 0, 0, 0), {}, {}, {}};
    Color pen = kBlack;
    Color brush = kBlack;
    const auto isFunctionColour = [](Color c) {
        for (int i = 0; i < 6; ++i) {
            if (c == FunctionColour(i) || (i < 4 && c == BlendColour(i))) {
                return true;
            }
        }
        return false;
    };
    for (const Call& call : canvas.calls) {
        pen = call.op == Op::Pen ? call.color : pen;
        brush = call.op == Op::Brush ? call.color : brush;
        if (call.op == Op::Rectangle && pen == kLightGrey && brush == kWhite) {
            drawn.frame = call;
        }
        if ((call.op == Op::MoveTo || call.op == Op::LineTo) && isFunctionColour(pen)) {
            drawn.segments.push_back(call);
        }
        if (call.op == Op::LineTo && pen == Lighter(kLightGrey, 40)) {
            drawn.levels.push_back(call);
        }
        if (call.op == Op::Text) {
            drawn.texts.push_back(call.text);
        }
    }
    return drawn;
}

bool hasText(const DrawnPlot& drawn, const std::string& text) {
    return std::find(drawn.texts.begin(), drawn.texts.end(), text) != drawn.texts.end();
}

struct RangeCase {
    const char* name;
    CurveNumber curve;
    int points;
    const char* e1;
    const char* e2;
    std::vector<std::string> valueLabels;  // beside 0 and 1
    bool clipped;
};

// The frame's height fits the values: the functions and the values 0 and 1 span nearly all of it
// and stay inside, with 0 and 1 labelled and the lowest and highest values where they lie apart
// from those. The
// interpolation polynomials through many points swing too far: the plot then stops at its
// limits and says "orezane". In the panel, and in the smallest box the tool window gives it.
TEST(BasisPlot, TheFrameFitsTheValues) {
    const RangeCase cases[] = {
        {"cardinal at Alfa 5", kCardinal, 5, "5", "0", {"-0.74"}, false},
        {"cardinal at Alfa 0.5", kCardinal, 5, "0.5", "0", {}, false},
        {"beta spline", kBetaSpline, 5, "1.7", "6", {}, false},
        {"B-spline", kBSpline, 9, "1", "0", {}, false},
        {"C2 spline", kC2Spline, 5, "1", "0", {}, false},
        {"Lagrange through 41 points", kLagrange, 41, "1", "0", {"-1.50", "2.50"}, true},
    };
    for (const RangeCase& c : cases) {
        std::vector<TPoint> points;
        for (int i = 0; i < c.points; ++i) {
            points.push_back({5 + 15 * i, 40 + (i * 37) % 360});
        }
        auto s = MakeState(points, c.curve);
        setFields(*s, c.e1, c.e2, "3");
        s->Views.construction = true;
        s->Views.hundredths = 150;
        const BasisPlot plot = plotOf(*s);
        ASSERT_EQ(plot.reason, nullptr) << c.name;
        for (const PanelBox box : {kPanelPlotBox, PanelBox{0, 0, kPlotMinWidth, kPlotMinHeight}}) {
            const DrawnPlot drawn = drawPlot(plot, box);
            const Call& f = drawn.frame;
            ASSERT_GT(f.d - f.b, 20) << c.name;
            ASSERT_FALSE(drawn.segments.empty()) << c.name;
            ASSERT_EQ(drawn.levels.size(), 2u) << c.name;
            std::int64_t highest = std::min(drawn.levels[0].b, drawn.levels[1].b);
            std::int64_t lowest = std::max(drawn.levels[0].b, drawn.levels[1].b);
            for (const Call& end : drawn.segments) {
                ASSERT_TRUE(end.a >= f.a && end.a < f.c && end.b >= f.b && end.b < f.d)
                    << c.name << ": " << end << " outside " << f;
                highest = std::min(highest, end.b);
                lowest = std::max(lowest, end.b);
            }
            EXPECT_GE(lowest - highest, 0.85 * (f.d - f.b)) << c.name << ", box " << box.width;
            EXPECT_TRUE(hasText(drawn, "0") && hasText(drawn, "1")) << c.name;
            for (const std::string& label : c.valueLabels) {
                EXPECT_TRUE(hasText(drawn, label)) << c.name << ": no " << label;
            }
            const std::string title = drawn.texts.front();
            EXPECT_EQ(title.find("orezane") != std::string::npos, c.clipped)
                << c.name << ": " << title;
        }
    }
}

// The key: few functions get a row of swatches, each with its point's number; many get the
// numbers under their homes, as many as fit without overlapping, the ends among them.
TEST(BasisPlot, KeysTheFunctionsByTheirPoints) {
    auto few = MakeState({{40, 100}, {130, 300}, {220, 100}, {310, 300}, {400, 100}}, kCardinal);
    few->Views.hundredths = 150;
    const DrawnPlot row = drawPlot(plotOf(*few), kPanelPlotBox);
    for (const char* key : {"0", "1", "2", "3"}) {
        EXPECT_TRUE(hasText(row, key)) << key;
    }

    std::vector<TPoint> points;
    for (int i = 0; i < kMaxPoints; ++i) {
        points.push_back({8 + 15 * i, 40 + (i * 37) % 360});
    }
    auto many = MakeState(points, kBSpline);
    const BasisPlot plot = plotOf(*many);
    const DrawnPlot homes = drawPlot(plot, kPanelPlotBox);
    int keys = 0;
    for (int i = 0; i < kMaxPoints; ++i) {
        keys += hasText(homes, std::to_string(i)) ? 1 : 0;
    }
    EXPECT_TRUE(hasText(homes, "40")) << "the last point's key";
    EXPECT_GE(keys, 8);
    EXPECT_LT(keys, kMaxPoints) << "41 numbers cannot stand under 194 columns without overlapping";
    // t from 0 to the 42 pieces of the cubic B-spline through 41 points.
    EXPECT_TRUE(hasText(homes, "42"));
}

}  // namespace
}  // namespace telvor
