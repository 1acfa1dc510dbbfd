// TikZ figures: the numbers read back to the redraw's pixels, the words are LaTeX, and the file
// holds the scene of the vector figures: the curve through its samples, every colour defined
// before it is used, the panel beside the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <random>

#include "constructions/catalog.h"
#include "figures/figure.h"
#include "figures/tikz_figure.h"
#include "figures/tikz_text.h"
#include "render/curve_drawing.h"
#include "render/pixel_rounding.h"
#include "render/refres.h"
#include "render/teaching/view_colours.h"
#include "render_process.h"
#include "state/errors.h"
#include "test_support.h"
#include "tikz_reading.h"

namespace telvor {
namespace {

using testing::MakeState;
using testing::ReadTikz;
using testing::TikzFigureText;

Extended parsed(const std::string& text) {
    Extended value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
    return value;
}

struct CoordinateCase {
    const char* name;
    Extended value;
    std::int64_t pixel;
    const char* written;
    friend void PrintTo(const CoordinateCase& c, std::ostream* os) { *os << c.name; }
};

class TikzCoordinates : public ::testing::TestWithParam<CoordinateCase> {};

TEST_P(TikzCoordinates, AreWrittenWithTheDecimalsTheirPixelNeeds) {
    const CoordinateCase& c = GetParam();
    EXPECT_EQ(TikzCoordinate(c.value, c.pixel), c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Values, TikzCoordinates,
    ::testing::Values(CoordinateCase{"whole", 100, 100, "100"},
                      CoordinateCase{"three decimals", 100.123456L, 100, "100.123"},
                      CoordinateCase{"trailing zeros left out", 12.25L, 12, "12.25"},
                      CoordinateCase{"negative zero", -0.0001L, 0, "0"},
                      CoordinateCase{"a half to the even pixel", 100.4999L, 100, "100.5"},
                      CoordinateCase{"a half that would round up", 101.4999L, 101, "101.4999"},
                      CoordinateCase{"negative, below a half", -2.5004L, -3, "-2.5004"},
                      // The plot rounds halves away from zero: the exact value is written.
                      CoordinateCase{"an exact half rounded away", 100.5L, 101, "100.5"}),
    [](const auto& info) { return testing::RowName(info.param.name); });

// Near every half the written number rounds, ties to even, to the pixel of the value it writes,
// and stays within half a thousandth of it.
TEST(TikzCoordinates, RoundToTheirPixelNearHalves) {
    std::mt19937 rng(30);
    std::uniform_int_distribution<int> whole(-1000, 1000);
    std::uniform_int_distribution<int> ulps(-3000, 3000);
    for (int i = 0; i < 20000; ++i) {
        Extended value = whole(rng) + 0.5L;
        const int steps = ulps(rng);
        for (int k = 0; k < std::abs(steps) % 40; ++k) {
            value = std::nextafter(value, steps < 0 ? -2000.0L : 2000.0L);
        }
        if (i % 2 == 0) {
            value += steps * 1e-7L;
        }
        const std::int64_t pixel = RoundSample(value);
        const std::string text = TikzCoordinate(value, pixel);
        const Extended read = parsed(text);
        EXPECT_EQ(RoundSample(read), pixel) << text;
        EXPECT_LE(std::fabs(static_cast<double>(read - value)), 0.0005001) << text;
    }
}

TEST(TikzText, EscapesLatexAndWritesSlovakLettersAsAccents) {
    EXPECT_EQ(TikzText("12"), "12");
    EXPECT_EQ(TikzText("Lagrange: 0,25"), "Lagrange: 0,25");
    EXPECT_EQ(TikzText("50% & #1_a {b} $ ^ ~ \\"),
              "50\\% \\& \\#1\\_a \\{b\\} \\$ \\^{} \\~{} \\textbackslash{}");
    EXPECT_EQ(TikzText("B\xC3\xA1zov\xC3\xA9 funkcie"), "B\\'azov\\'e funkcie");
    EXPECT_EQ(TikzText("\xC4\xBE\xC5\xA5\xC5\xBE \xC3\xAD \xC3\xB4 \xC5\x88"),
              "\\v{l}\\v{t}\\v{z} \\'{\\i} \\^o \\v{n}");
    // Other letters go as they are, for a document that can set them.
    EXPECT_EQ(TikzText("\xCE\xB1\xE2\x82\xAC"), "\xCE\xB1\xE2\x82\xAC");
}

QByteArray tikzOf(EditorState& s, bool withPanel = false) {
    const std::unique_ptr<Figure> figure = MakeFigure(FigureFormat::Tikz, withPanel);
    try {
        DrawFigure(s, *figure);
    } catch (const TelvorError&) {
    }
    return figure->finish();
}

// Every vertex of each column, read back, rounds to the pixel of its sample and lies within half
// a thousandth of it (a thousandth's half rounded to the even one).
void expectColumns(const std::vector<TikzFigureText::Line>& curve, const EditorState& s,
                   int columns) {
    ASSERT_EQ(curve.size(), static_cast<std::size_t>(columns));
    for (int k = 0; k < columns; ++k) {
        ASSERT_EQ(curve[k].vertices.size(), static_cast<std::size_t>(kSampleRows)) << k;
        for (int t = 0; t < kSampleRows; ++t) {
            const auto& [x, y] = curve[k].vertices[t];
            EXPECT_EQ(RoundSample(parsed(x)), RoundSample(s.SampleX[t][k])) << k << ' ' << t;
            EXPECT_EQ(RoundSample(parsed(y)), RoundSample(s.SampleY[t][k])) << k << ' ' << t;
            EXPECT_NEAR(std::stod(x), static_cast<double>(s.SampleX[t][k]), 0.0005001);
            EXPECT_NEAR(std::stod(y), static_cast<double>(s.SampleY[t][k]), 0.0005001);
        }
    }
}

TEST(TikzFigure, DrawsTheSceneWithItsColoursNamedFirst) {
    auto s = MakeState({{40, 400}, {120, 30}, {330, 420}, {600, 60}}, kC2Spline);
    s->LomCiara = true;
    s->Riad = true;
    const TikzFigureText tikz = ReadTikz(tikzOf(*s));
    EXPECT_TRUE(tikz.text.contains("\\setlength\\telvorsize{\\dimexpr\\linewidth/649\\relax}"));
    EXPECT_TRUE(tikz.text.contains("\\useasboundingbox (0,0) rectangle (649,441);"));
    EXPECT_FALSE(tikz.text.contains("shift="));
    expectColumns(tikz.linesIn("telvorblue"), *s, s->SegmentCount);
    const auto polygon = tikz.linesIn("telvorred");
    ASSERT_EQ(polygon.size(), 1u);
    EXPECT_EQ(polygon[0].vertices.size(), 5u);
    EXPECT_EQ(polygon[0].vertices.back(), std::make_pair(std::string("600"), std::string("60")));
    EXPECT_EQ(tikz.nodes, (QStringList{"0", "1", "2", "3"}));
    EXPECT_EQ(tikz.colours.at("telvorolive"), "128,128,0");
    EXPECT_EQ(tikz.colours.at("telvorblue"), "0,0,255");
    for (const QString& name : tikz.coloursUsed) {
        if (name != "telvortext") {
            EXPECT_TRUE(tikz.coloursBeforePicture.contains(name)) << name.toStdString();
        }
    }
    // The head adds no space to a paragraph: each of its lines is a comment or ends in one.
    const QString head = tikz.text.left(tikz.text.indexOf("\\useasboundingbox"));
    for (const QString& line : head.split('\n', Qt::SkipEmptyParts)) {
        EXPECT_TRUE(line.startsWith('%') || line.endsWith('%')) << line.toStdString();
    }
}

// A sample far out would overflow TeX's dimensions: the column is cut at the area, widened by
// the pen, and the vertices inside keep their values.
TEST(TikzFigure, CutsALineThatReachesFarOutAtTheArea) {
    auto s = MakeState({{0, 0}, {600, 400}}, kBezier);
    s->SegmentCount = 1;
    for (int t = 0; t < kSampleRows; ++t) {
        s->SampleX[t][0] = 10 + 6.1234567L * t;
        s->SampleY[t][0] = 100.0009765625L + std::sin(t / 7.0L) * 50;
    }
    s->SampleY[50][0] = 5e6L;
    const std::unique_ptr<Figure> figure = MakeFigure(FigureFormat::Tikz);
    DrawCurve(*s, figure->canvas());
    const auto parts = ReadTikz(figure->finish()).linesIn("telvorblue");
    ASSERT_EQ(parts.size(), 2u);
    ASSERT_EQ(parts[0].vertices.size(), 51u);
    ASSERT_EQ(parts[1].vertices.size(), 51u);
    EXPECT_EQ(parts[0].vertices.back().second, "442");
    EXPECT_EQ(parts[1].vertices.front().second, "442");
    for (int t = 0; t < 50; ++t) {
        EXPECT_NEAR(std::stod(parts[0].vertices[t].second), double(s->SampleY[t][0]), 0.0005);
        EXPECT_NEAR(std::stod(parts[1].vertices[t + 1].second), double(s->SampleY[t + 51][0]),
                    0.0005);
    }
}

// The panel goes right of the picture, in a scope of its own; the plotted functions are lines
// through their values, not chains of pixels.
TEST(TikzFigure, PutsThePanelBesideThePicture) {
    auto s = MakeState({{60, 380}, {150, 90}, {280, 330}, {380, 60}, {500, 300}}, kBSpline);
    s->Views.basis = true;
    s->Views.construction = true;
    s->Views.hundredths = 50;
    const TikzFigureText tikz = ReadTikz(tikzOf(*s, true));
    EXPECT_TRUE(tikz.text.contains("\\setlength\\telvorsize{\\dimexpr\\linewidth/889\\relax}"));
    EXPECT_TRUE(
        tikz.text.contains("\\begin{scope}[shift={(649,0)}]\n\\clip (0,0) rectangle "
                           "(240,441);"));
    EXPECT_TRUE(tikz.nodes.contains("B-spline: cely rozsah"));
    std::size_t smooth = 0;
    for (int i = 0; i < 6; ++i) {
        const QString name = QString::asprintf("telvor%02x%02x%02x", FunctionColour(i).r,
                                               FunctionColour(i).g, FunctionColour(i).b);
        for (const auto& line : tikz.linesIn(name)) {
            const bool fractional =
                std::any_of(line.vertices.begin(), line.vertices.end(),
                            [](const auto& v) { return v.second.find('.') != std::string::npos; });
            smooth += line.vertices.size() > 50 && fractional;
        }
    }
    EXPECT_EQ(smooth, 5u);
}

// The point at t is a dot centred on the point itself, which the curve goes through, rather than
// on the middle of its pixel.
TEST(TikzFigure, CentresTheDotOfThePointAtTOnThePoint) {
    auto s = MakeState({{60, 380}, {150, 90}, {280, 330}, {380, 60}, {500, 300}}, kBezier);
    s->Views.construction = true;
    s->Views.hundredths = 37;
    const TikzFigureText tikz = ReadTikz(tikzOf(*s));
    const QRegularExpression dot(R"(\\filldraw\[fill=telvoraa008c,draw=telvoraa008c\] )"
                                 R"(\(([-0-9.]+),([-0-9.]+)\) ellipse \[x radius=3,y radius=3\];)");
    const QRegularExpressionMatch found = dot.match(tikz.text);
    ASSERT_TRUE(found.hasMatch()) << tikz.text.toStdString();
    EXPECT_NEAR(found.captured(1).toDouble(), static_cast<double>(s->SampleX[37][0]), 0.0005001);
    EXPECT_NEAR(found.captured(2).toDouble(), static_cast<double>(s->SampleY[37][0]), 0.0005001);
}

// telvor-render writes the figure for .tex in any case, also after a failed redraw: what was
// drawn, in a picture that LaTeX can close.
TEST(TikzFigure, OfAFailedRunHoldsWhatWasDrawn) {
    QTemporaryDir dir;
    const QString file = dir.filePath("partial.TEX");
    const auto run = testing::RunRenderer(QStringList{"--curve", "lagrange", "--out", file} +
                                          testing::PointsBeyondTheRange());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Invalid floating point operation.\n");
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const TikzFigureText tikz = ReadTikz(written.readAll());
    EXPECT_TRUE(tikz.text.startsWith("% Telvor2000 figure"));
    EXPECT_TRUE(tikz.text.endsWith("\\end{scope}\n\\end{tikzpicture}%\n\\endgroup%\n"));
    EXPECT_EQ(tikz.text.count("ellipse"), 12);
    EXPECT_EQ(tikz.nodes.size(), 12);
    EXPECT_FALSE(tikz.linesIn("telvorblue").empty());
}

}  // namespace
}  // namespace telvor
