// The views' colours as they are drawn: every line and dot of the construction at t and of the
// plot of the blending functions stands out on white (a contrast of at least 3:1), and what goes
// into the picture stays apart from the picture's own colours.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "basis_plot_support.h"
#include "colour_difference.h"
#include "constructions/catalog.h"
#include "render/recording_canvas.h"
#include "render/teaching/basis_plot_drawing.h"
#include "render/teaching/construction_drawing.h"
#include "render/teaching/panel_drawing.h"
#include "render/teaching/view_colours.h"
#include "test_support.h"

namespace telvor {
namespace {

using Call = RecordingCanvas::Call;
using Op = RecordingCanvas::Op;

testing::Rgb rgb(Color c) {
    return {c.r, c.g, c.b};
}

// The pen of every line and the brush of every dot and filled box, as the calls set them; the
// white of the background and of the texts' boxes is none of them.
std::set<std::tuple<int, int, int>> coloursDrawn(const std::vector<Call>& calls) {
    std::set<std::tuple<int, int, int>> drawn;
    Color pen = kBlack;
    Color brush = kBlack;
    const auto add = [&drawn](Color c) {
        if (!(c == kWhite)) {
            drawn.insert({c.r, c.g, c.b});
        }
    };
    for (const Call& call : calls) {
        pen = call.op == Op::Pen ? call.color : pen;
        brush = call.op == Op::Brush ? call.color : brush;
        if (call.op == Op::LineTo) {
            add(pen);
        } else if (call.op == Op::Ellipse || call.op == Op::Rectangle) {
            add(brush);
            add(pen);
        }
    }
    return drawn;
}

struct Scene {
    const char* name;
    CurveNumber curve;
    int points;
    const char* e3;
};

// Every construction, the B-spline's with few levels and with many.
const Scene kScenes[] = {
    {"Lagrange", kLagrange, 6, "3"},
    {"Newton", kNewton, 6, "3"},
    {"Bezier", kBezier, 12, "3"},
    {"C2 spline", kC2Spline, 6, "3"},
    {"cardinal", kCardinal, 6, "3"},
    {"beta spline", kBetaSpline, 6, "3"},
    {"B-spline", kBSpline, 8, "3"},
    {"B-spline of degree 11", kBSpline, 12, "11"},
    {"piecewise Bezier", kPiecewiseBezier, 10, "3"},
};

std::unique_ptr<EditorState> sceneState(const Scene& scene) {
    std::vector<TPoint> points;
    for (int i = 0; i < scene.points; ++i) {
        points.push_back({40 + 50 * i, 60 + (i * 137) % 300});
    }
    auto s = testing::MakeState(points, scene.curve);
    testing::SetFields(*s, "1", "0", scene.e3);
    s->Views.construction = true;
    s->Views.hundredths = 70;
    return s;
}

TEST(ViewColours, EveryLineAndDotOfTheConstructionStandsOutOnWhite) {
    for (const Scene& scene : kScenes) {
        auto s = sceneState(scene);
        RunConstruction(*s);
        const PointConstruction construction = ConstructPointAtT(*s);
        ASSERT_TRUE(construction.parts.has_value()) << scene.name;
        RecordingCanvas canvas;
        DrawConstruction(*s, construction, canvas);
        const auto drawn = coloursDrawn(canvas.calls);
        ASSERT_GT(drawn.size(), 1u) << scene.name;
        for (const auto& [r, g, b] : drawn) {
            const Color c{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                          static_cast<std::uint8_t>(b)};
            const std::string what = std::string(scene.name) + ": (" + std::to_string(r) + ", " +
                                     std::to_string(g) + ", " + std::to_string(b) + ")";
            // The band's fill alone may be lighter; its edges are drawn in a colour of their own.
            if (c == kPieceHalo) {
                EXPECT_TRUE(drawn.count({kPieceEdge.r, kPieceEdge.g, kPieceEdge.b})) << what;
                continue;
            }
            EXPECT_GE(testing::ContrastOnWhite(rgb(c)), 3.0) << what;
            for (const Color picture : {kBlue, kRed, kOlive, kBlack}) {
                EXPECT_GE(testing::DeltaE2000(testing::LabOf(rgb(c)), testing::LabOf(rgb(picture))),
                          15.0)
                    << what << " is too near a colour of the picture";
            }
            if (!(c == kPointAtT)) {
                EXPECT_GE(
                    testing::DeltaE2000(testing::LabOf(rgb(c)), testing::LabOf(rgb(kPointAtT))),
                    10.0)
                    << what << " is too near the point at t";
            }
        }
    }
}

// The plot beside the picture: its frame, the values 0 and 1, the ticks, t and every function.
TEST(ViewColours, EveryLineOfThePlotStandsOutOnWhite) {
    for (const Scene& scene : kScenes) {
        auto s = sceneState(scene);
        const BasisPlot plot = testing::PlotOf(*s);
        ASSERT_EQ(plot.reason, nullptr) << scene.name;
        RecordingCanvas canvas;
        DrawBasisPlot(plot, canvas, kPanelPlotBox, SourceText);
        for (const auto& [r, g, b] : coloursDrawn(canvas.calls)) {
            EXPECT_GE(testing::ContrastOnWhite({r, g, b}), 3.0)
                << scene.name << ": (" << r << ", " << g << ", " << b << ")";
        }
    }
}

// Neighbouring functions of the plot, and any two of those a key shows together, differ.
TEST(ViewColours, TheFunctionsColoursAreApart) {
    for (int i = 0; i < kFunctionColours; ++i) {
        for (int j = i + 1; j < kFunctionColours; ++j) {
            EXPECT_GE(testing::DeltaE2000(testing::LabOf(rgb(FunctionColour(i))),
                                          testing::LabOf(rgb(FunctionColour(j)))),
                      15.0)
                << i << " and " << j;
        }
    }
}

}  // namespace
}  // namespace telvor
