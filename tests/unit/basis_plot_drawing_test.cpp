// The plot of the blending functions as drawn: its frame fits the values, and its key names the
// points they weigh.

#include "render/teaching/basis_plot_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "basis_plot_support.h"
#include "constructions/catalog.h"
#include "render/recording_canvas.h"
#include "render/teaching/panel_drawing.h"
#include "render/teaching/view_colours.h"
#include "test_support.h"

namespace telvor {
namespace {

using testing::MakeState;
using testing::PlotOf;
using testing::SetFields;
using Call = RecordingCanvas::Call;
using Op = RecordingCanvas::Op;

// What a plot drew: its frame, the segments drawn in the functions' colours, the lines of the
// values 0 and 1, and its texts.
struct DrawnPlot {
    Call frame;
    std::vector<Call> segments;  // moveTo and lineTo pairs, as pixels
    std::vector<Call> levels;
    std::vector<std::string> texts;
    std::string title;  // its lines, written before the frame, joined
};

DrawnPlot drawPlot(const BasisPlot& plot, PanelBox box) {
    RecordingCanvas canvas;
    DrawBasisPlot(plot, canvas, box, SourceText);
    DrawnPlot drawn{Call::rectangle(0, 0, 0, 0), {}, {}, {}, {}};
    Color pen = kBlack;
    Color brush = kBlack;
    const auto isFunctionColour = [](Color c) {
        for (int i = 0; i < kFunctionColours; ++i) {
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
        if (call.op == Op::LineTo && pen == kValueLine) {
            drawn.levels.push_back(call);
        }
        if (call.op == Op::Text) {
            drawn.texts.push_back(call.text);
            if (drawn.frame.c == 0) {
                drawn.title += (drawn.title.empty() ? "" : " ") + call.text;
            }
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
        SetFields(*s, c.e1, c.e2, "3");
        s->Views.construction = true;
        s->Views.hundredths = 150;
        const BasisPlot plot = PlotOf(*s);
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
            const std::string& title = drawn.title;
            EXPECT_EQ(title.find("orezane") != std::string::npos, c.clipped)
                << c.name << ": " << title;
        }
    }
}

// Nothing the plot writes is cut by its box: the title breaks into lines, the values' labels
// find room left of the frame, and a row of swatches too long for the box gives way to numbers
// under the functions, none of them touching the next. In the panel and in the narrowest box a
// tool window gives the plot.
TEST(BasisPlot, EveryWordStaysInsideTheBox) {
    struct Case {
        const char* name;
        CurveNumber curve;
        int points;
        const char* e1;
    };
    const Case cases[] = {
        {"Lagrange through 41 points, clipped", kLagrange, 41, "1"},
        {"cardinal at Alfa 5", kCardinal, 5, "5"},
        {"B-spline of 6 points", kBSpline, 6, "1"},
        {"Bezier of 7 points", kBezier, 7, "1"},
        {"B-spline of 20 points", kBSpline, 20, "1"},
    };
    for (const Case& c : cases) {
        std::vector<TPoint> points;
        for (int i = 0; i < c.points; ++i) {
            points.push_back({5 + 15 * i, 40 + (i * 37) % 360});
        }
        auto s = MakeState(points, c.curve);
        SetFields(*s, c.e1, "0", "3");
        s->Views.hundredths = 150;
        const BasisPlot plot = PlotOf(*s);
        for (const PanelBox box : {kPanelPlotBox, PanelBox{0, 0, kPlotMinWidth, kPlotMinHeight},
                                   PanelBox{0, 0, kPlotNarrowestWidth, kPlotMinHeight}}) {
            RecordingCanvas canvas;
            DrawBasisPlot(plot, canvas, box, SourceText);
            std::vector<std::pair<std::int64_t, std::int64_t>> keyLine;  // the texts' spans
            for (const Call& call : canvas.calls) {
                if (call.op != Op::Text) {
                    continue;
                }
                const std::int64_t right = call.a + canvas.textWidth(call.text);
                EXPECT_TRUE(call.a >= box.left && right <= box.right())
                    << c.name << ", box " << box.width << ": \"" << call.text << "\" at " << call.a
                    << ".." << right;
                if (call.b == box.bottom() - 13 - 5) {
                    for (const auto& [left, end] : keyLine) {
                        EXPECT_TRUE(call.a >= end + 3 || right + 3 <= left)
                            << c.name << ", box " << box.width << ": \"" << call.text
                            << "\" crowds another key";
                    }
                    keyLine.push_back({call.a, right});
                }
            }
        }
    }
}

// The key: few functions get a row of swatches, each with its point's number; many get the
// numbers under their homes, as many as fit without overlapping, the ends among them.
TEST(BasisPlot, KeysTheFunctionsByTheirPoints) {
    auto few = MakeState({{40, 100}, {130, 300}, {220, 100}, {310, 300}, {400, 100}}, kCardinal);
    few->Views.hundredths = 150;
    const DrawnPlot row = drawPlot(PlotOf(*few), kPanelPlotBox);
    for (const char* key : {"0", "1", "2", "3"}) {
        EXPECT_TRUE(hasText(row, key)) << key;
    }

    std::vector<TPoint> points;
    for (int i = 0; i < kMaxPoints; ++i) {
        points.push_back({8 + 15 * i, 40 + (i * 37) % 360});
    }
    auto many = MakeState(points, kBSpline);
    const BasisPlot plot = PlotOf(*many);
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
