// Figures: the vector canvas draws the redraw's scene through the exact samples, in the redraw's
// order and colours, clipped to the area; the format follows the file's extension.
#include "figures/figure.h"

#include <gtest/gtest.h>

#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "constructions/catalog.h"
#include "figures/figure_format.h"
#include "figures/polyline_clipping.h"
#include "figures/vector_figure.h"
#include "render/curve_drawing.h"
#include "render/refres.h"
#include "state/errors.h"
#include "svg_reading.h"
#include "test_support.h"

namespace telvor {
namespace {

using testing::MakeState;
using testing::ReadSvg;
using testing::SvgFigure;

const QString kBlue = "#0000ff";

// Two columns inside the area with samples of many decimals.
std::unique_ptr<EditorState> twoColumns() {
    auto s = MakeState({{0, 0}, {600, 400}}, kBezier);
    s->SegmentCount = 2;
    for (int k = 0; k < 2; ++k) {
        for (int t = 0; t < kSampleRows; ++t) {
            s->SampleX[t][k] = 10 + 6.123456789L * t + 0.5L * k;
            s->SampleY[t][k] = 100.0009765625L + 200 * k + std::sin(t / 7.0L) * 50;
        }
    }
    return s;
}

// The curve of `s` drawn on an SVG figure, as far as it can be drawn.
SvgFigure curveFigure(const EditorState& s) {
    VectorFigure figure(FigureFormat::Svg, false);
    try {
        DrawCurve(s, figure.canvas());
    } catch (const TelvorError&) {
    }
    return ReadSvg(figure.finish());
}

void expectSamples(const std::vector<QPointF>& vertices, const EditorState& s, int column,
                   int rows) {
    ASSERT_EQ(vertices.size(), static_cast<std::size_t>(rows));
    for (int t = 0; t < rows; ++t) {
        EXPECT_NEAR(vertices[t].x(), static_cast<double>(s.SampleX[t][column]), 0.0005) << t;
        EXPECT_NEAR(vertices[t].y(), static_cast<double>(s.SampleY[t][column]), 0.0005) << t;
    }
}

TEST(VectorFigure, DrawsEachColumnAsOnePolylineThroughItsSamples) {
    auto s = twoColumns();
    const SvgFigure figure = curveFigure(*s);
    ASSERT_EQ(figure.error, "");
    EXPECT_EQ(figure.viewBox, "0 0 649 441");
    const auto curve = figure.strokedWith(kBlue);
    ASSERT_EQ(curve.size(), 2u);
    expectSamples(curve[0].vertices, *s, 0, kSampleRows);
    expectSamples(curve[1].vertices, *s, 1, kSampleRows);
}

// One unit a pixel, and the size in pixels: a size in millimetres would make readers round the
// picture to another number of pixels.
TEST(VectorFigure, GivesItsSizeInPixels) {
    auto s = MakeState({{100, 200}, {300, 100}, {500, 300}}, kBezier);
    VectorFigure figure(FigureFormat::Svg, false);
    Refres(*s, figure.canvas());
    const SvgFigure svg = ReadSvg(figure.finish());
    ASSERT_EQ(svg.error, "");
    EXPECT_EQ(svg.width, "649");
    EXPECT_EQ(svg.height, "441");
    EXPECT_EQ(svg.viewBox, "0 0 649 441");
}

// The picture of a failed drawing keeps what was drawn before the sample that failed.
TEST(VectorFigure, OfAFailedDrawingHoldsWhatWasDrawn) {
    auto s = twoColumns();
    s->SampleY[50][1] = 1e30L;
    const auto curve = curveFigure(*s).strokedWith(kBlue);
    ASSERT_EQ(curve.size(), 2u);
    expectSamples(curve[0].vertices, *s, 0, kSampleRows);
    expectSamples(curve[1].vertices, *s, 1, 50);
}

// A sample far out would be written with fewer decimals, and some renderers fail on it: the
// line is cut at the area, widened by the pen, and the samples inside stay exact.
TEST(VectorFigure, CutsALineThatReachesFarOutAtTheArea) {
    auto s = twoColumns();
    s->SegmentCount = 1;
    s->SampleY[50][0] = 5e6L;
    const auto parts = curveFigure(*s).strokedWith(kBlue);
    ASSERT_EQ(parts.size(), 2u);
    expectSamples(std::vector<QPointF>(parts[0].vertices.begin(), parts[0].vertices.end() - 1), *s,
                  0, 50);
    EXPECT_DOUBLE_EQ(parts[0].vertices.back().y(), 442);
    EXPECT_DOUBLE_EQ(parts[1].vertices.front().y(), 442);
    ASSERT_EQ(parts[1].vertices.size(), 51u);
    for (int t = 51; t < kSampleRows; ++t) {
        EXPECT_NEAR(parts[1].vertices[t - 50].y(), static_cast<double>(s->SampleY[t][0]), 0.0005);
    }
}

TEST(VectorFigure, DrawsTheSceneInTheRedrawsOrderAndColours) {
    auto s = MakeState({{100, 200}, {300, 100}, {500, 300}}, kBezier);
    s->LomCiara = true;
    s->Riad = true;
    VectorFigure figure(FigureFormat::Svg, false);
    Refres(*s, figure.canvas());
    const SvgFigure svg = ReadSvg(figure.finish());
    EXPECT_EQ(svg.shapes, (QStringList{"rect", "polyline #ff0000",  // clear, polygon
                                       "circle #808000", "rect", "text", "circle #808000", "rect",
                                       "text", "circle #808000", "rect", "text",  // markers
                                       "polyline #0000ff"}));                     // curve
    const auto polygon = svg.strokedWith("#ff0000");
    ASSERT_EQ(polygon.size(), 1u);
    EXPECT_EQ(polygon[0].vertices,
              (std::vector<QPointF>{{100, 200}, {100, 200}, {300, 100}, {500, 300}}));
}

TEST(VectorFigure, LeavesOutMarkersOffTheArea) {
    auto s = MakeState({{100, 200}, {-50, 200}, {300, 900}});
    s->Riad = true;
    VectorFigure figure(FigureFormat::Svg, false);
    Refres(*s, figure.canvas());
    EXPECT_EQ(ReadSvg(figure.finish()).circles, 1);
}

// The teaching views are vectors too: the piece's band goes through the piece's samples, shifted
// by whole units as the pixel band is, and each plotted function is one line through its values.
TEST(VectorFigure, DrawsTheViewsFromTheirValues) {
    auto s = MakeState({{60, 380}, {150, 90}, {280, 330}, {380, 60}, {500, 300}}, kBSpline);
    s->Views.basis = true;
    s->Views.construction = true;
    s->Views.hundredths = 150;
    VectorFigure figure(FigureFormat::Svg, true);
    DrawFigure(*s, figure);
    const SvgFigure svg = ReadSvg(figure.finish());
    ASSERT_EQ(svg.error, "");
    const auto band = svg.strokedWith("#ffd78c");
    ASSERT_EQ(band.size(), 10u);
    int shifted = 0;
    for (const auto& line : band) {
        ASSERT_EQ(line.vertices.size(), static_cast<std::size_t>(kSampleRows));
        const double dx = std::round(line.vertices[0].x() - static_cast<double>(s->SampleX[0][1]));
        const double dy = std::round(line.vertices[0].y() - static_cast<double>(s->SampleY[0][1]));
        shifted += dx != 0 || dy != 0;
        for (int t = 0; t < kSampleRows; ++t) {
            EXPECT_NEAR(line.vertices[t].x(), static_cast<double>(s->SampleX[t][1]) + dx, 0.0005);
            EXPECT_NEAR(line.vertices[t].y(), static_cast<double>(s->SampleY[t][1]) + dy, 0.0005);
        }
    }
    EXPECT_EQ(shifted, 8);
    int functions = 0;
    for (const auto& line : svg.polylines) {
        const bool offPixels = std::any_of(line.vertices.begin(), line.vertices.end(),
                                           [](QPointF p) { return p.y() != std::round(p.y()); });
        // Neither the band's fill nor its two edges are functions.
        functions += line.vertices.size() > 100 && offPixels && line.stroke != kBlue &&
                     line.stroke != "#ffd78c" && line.stroke != "#a0691e";
    }
    EXPECT_EQ(functions, 5);
}

struct ClipCase {
    const char* name;
    QPolygonF line;
    std::vector<QPolygonF> parts;
    friend void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }
};

class PolylineClipping : public ::testing::TestWithParam<ClipCase> {};

TEST_P(PolylineClipping, KeepsThePartsWithinTheBox) {
    EXPECT_EQ(ClipPolyline(GetParam().line, QRectF(0, 0, 100, 50)), GetParam().parts);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PolylineClipping,
    ::testing::Values(
        ClipCase{"inside",
                 QPolygonF{{10, 10}, {20, 30}, {90, 5}},
                 {QPolygonF{{10, 10}, {20, 30}, {90, 5}}}},
        ClipCase{"out and back in",
                 QPolygonF{{10, 10}, {10, 90}, {30, 10}, {40, 20}},
                 {QPolygonF{{10, 10}, {10, 50}}, QPolygonF{{20, 50}, {30, 10}, {40, 20}}}},
        ClipCase{"in from outside", QPolygonF{{-50, 25}, {50, 25}}, {QPolygonF{{0, 25}, {50, 25}}}},
        ClipCase{"across the whole box",
                 QPolygonF{{-10, 25}, {110, 25}},
                 {QPolygonF{{0, 25}, {100, 25}}}},
        ClipCase{"along an edge outside", QPolygonF{{-10, 60}, {110, 60}}, {}},
        ClipCase{"past a corner", QPolygonF{{90, -20}, {130, 20}}, {}},
        ClipCase{"one vertex", QPolygonF{{10, 10}}, {}}),
    [](const auto& info) { return testing::RowName(info.param.name); });

struct FormatCase {
    const char* name;
    std::optional<FigureFormat> format;
    friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }
};

class FigureFormatOfName : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FigureFormatOfName, FollowsTheExtension) {
    EXPECT_EQ(telvor::FigureFormatOfName(QString::fromLatin1(GetParam().name)), GetParam().format);
}

INSTANTIATE_TEST_SUITE_P(Names, FigureFormatOfName,
                         ::testing::Values(FormatCase{"a.png", FigureFormat::Png},
                                           FormatCase{"dir/FIGURE.SVG", FigureFormat::Svg},
                                           FormatCase{"a.Pdf", FigureFormat::Pdf},
                                           FormatCase{"lecture/figure.TeX", FigureFormat::Tikz},
                                           FormatCase{"a.bmp", std::nullopt},
                                           FormatCase{"a.png.bmp", std::nullopt},
                                           FormatCase{"png", std::nullopt},
                                           FormatCase{"a", std::nullopt}),
                         [](const auto& info) { return testing::RowName(info.param.name); });

}  // namespace
}  // namespace telvor
