// Constructions compared with the current one: each exactly the curve it draws alone,
// recoloured, under the current picture; a construction that fails is left out with a word in
// the legend, and no error; two of them at 41 points cost no more than their own redraws.

#include <gtest/gtest.h>
#include <time.h>

#include <QImage>
#include <algorithm>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "construction_run.h"
#include "constructions/catalog.h"
#include "raster/raster_canvas.h"
#include "render/recording_canvas.h"
#include "render/refres.h"
#include "render/teaching/view_colours.h"
#include "test_support.h"

namespace telvor {
namespace {

using namespace testing;
using Call = RecordingCanvas::Call;
using Op = RecordingCanvas::Op;

QRgb rgb(Color c) {
    return qRgb(c.r, c.g, c.b);
}

QImage picture(const std::vector<TPoint>& points, int curveType, ViewSettings views = {}) {
    auto s = MakeState(points, curveType);
    s->Views = views;
    RasterCanvas canvas;
    Refres(*s, canvas);
    return canvas.image();
}

struct CompareCase {
    const char* name;
    CurveNumber current;
    std::vector<CurveNumber> compared;
    friend void PrintTo(const CompareCase& c, std::ostream* os) { *os << c.name; }
};

class ComparedCurve : public ::testing::TestWithParam<CompareCase> {};

// Drawn in the order of the curve types, under the picture of the current curve, a compared curve
// lies under the compared curves of later types and under what that picture does not leave
// white. Its colour is nowhere else.
TEST_P(ComparedCurve, HasThePixelsOfItsBlueCurveAloneRecoloured) {
    const CompareCase& c = GetParam();
    ViewSettings views;
    for (const CurveNumber type : c.compared) {
        SetCompared(views, type, true);
    }
    std::mt19937 rng(777);
    for (int set = 0; set < 6; ++set) {
        const std::vector<TPoint> points = RandomPoints(rng, 5 + 2 * set, true);
        const QImage compared = picture(points, c.current, views);
        const QImage current = picture(points, c.current);
        for (const CurveNumber type : c.compared) {
            const QImage alone = picture(points, type);
            const QRgb own = rgb(FindCurve(type)->colour);
            int blue = 0;
            for (int y = 0; y < alone.height(); ++y) {
                for (int x = 0; x < alone.width(); ++x) {
                    const QRgb shown = compared.pixel(x, y);
                    const bool blueAlone = alone.pixel(x, y) == rgb(kBlue);
                    const bool coveredLater =
                        std::any_of(c.compared.begin(), c.compared.end(), [&](CurveNumber later) {
                            return later > type && shown == rgb(FindCurve(later)->colour);
                        });
                    const bool coveredByThePicture = current.pixel(x, y) != rgb(kWhite);
                    if (blueAlone) {
                        ASSERT_TRUE(shown == own || coveredLater || coveredByThePicture)
                            << FindCurve(type)->name << " at " << x << "," << y << ", set " << set;
                    }
                    if (shown == own) {
                        ASSERT_TRUE(blueAlone)
                            << FindCurve(type)->name << " at " << x << "," << y << ", set " << set;
                    }
                    blue += blueAlone ? 1 : 0;
                }
            }
            EXPECT_GT(blue, 20) << FindCurve(type)->name << " alone draws hardly anything";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Constructions, ComparedCurve,
    ::testing::Values(CompareCase{"SplinesBesideC2", kC2Spline, {kBezier, kBSpline}},
                      CompareCase{"PolynomialsBesideBezier", kBezier, {kLagrange, kNewton}},
                      CompareCase{"AllBesideCardinal",
                                  kCardinal,
                                  {kLagrange, kNewton, kBezier, kC2Spline, kBetaSpline, kBSpline,
                                   kPiecewiseBezier}},
                      CompareCase{
                          "WithoutACurrentCurve", kNoCurve, {kBetaSpline, kPiecewiseBezier}}),
    [](const auto& info) { return std::string(info.param.name); });

struct LeftOutCase {
    const char* name;
    CurveNumber compared;
    std::vector<TPoint> points;
    FieldTexts fields;
    const char* legend;
    friend void PrintTo(const LeftOutCase& c, std::ostream* os) { *os << c.name; }
};

class LeftOut : public ::testing::TestWithParam<LeftOutCase> {};

std::vector<TPoint> wildPoints() {
    std::vector<TPoint> points;
    for (int i = 0; i < 12; ++i) {
        points.push_back({5 * i, i % 2 == 0 ? 20 : 420});
    }
    return points;
}

// Beta1 = 1e300 makes every piece of the chain some 1e300 times larger than the one before: the
// 18 pieces of 20 points leave the extended range.
std::vector<TPoint> chainPoints(int count) {
    std::vector<TPoint> points;
    for (int i = 0; i < count; ++i) {
        points.push_back({20 + 30 * i, i % 2 == 0 ? 100 : 300});
    }
    return points;
}

// The current curve (Bezier) is drawn, the failing one is named in the legend and not drawn,
// and nothing is thrown.
TEST_P(LeftOut, SaysWhyInTheLegendWithoutAnError) {
    const LeftOutCase& c = GetParam();
    auto s = MarkedState(c.points, kBezier, c.fields);
    SetCompared(s->Views, c.compared, true);
    RecordingCanvas canvas;
    TeachingPanel panel;
    ASSERT_NO_THROW(Refres(*s, canvas, {}, &panel));

    Color pen = kBlack;
    int linesInItsColour = 0;
    for (const Call& call : canvas.calls) {
        pen = call.op == Op::Pen ? call.color : pen;
        linesInItsColour += call.op == Op::LineTo && pen == FindCurve(c.compared)->colour ? 1 : 0;
    }
    ASSERT_TRUE(panel.legend.has_value());
    std::vector<std::string> legend;
    for (const LegendEntry& entry : *panel.legend) {
        legend.push_back(std::string(entry.caption) +
                         (entry.reason != nullptr ? std::string(": ") + entry.reason : ""));
    }
    const std::vector<std::string> expected{"Bezier", c.legend};
    EXPECT_EQ(legend, expected);
    EXPECT_EQ(panel.legend->front().colour, kBlue);
    EXPECT_EQ(panel.legend->back().colour, FindCurve(c.compared)->colour);
    EXPECT_EQ(linesInItsColour, 0);
    EXPECT_EQ(s->SegmentCount, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, LeftOut,
    ::testing::Values(
        LeftOutCase{
            "SameX", kNewton, {{100, 100}, {100, 300}, {300, 200}}, {}, "Newton: rovnake x"},
        LeftOutCase{"FieldNoNumber",
                    kCardinal,
                    {{10, 10}, {300, 200}},
                    {"abc"},
                    "Kardinal spline: zle cislo"},
        LeftOutCase{"DegreeTooHigh",
                    kBSpline,
                    {{10, 10}, {300, 200}},
                    {"1", "0", "41"},
                    "B-spline: zly stupen"},
        LeftOutCase{"ZeroDenominator",
                    kBetaSpline,
                    {{10, 10}, {300, 200}},
                    {"-1", "0"},
                    "Beta spline: neplatna operacia"},
        LeftOutCase{"Overflow",
                    kPiecewiseBezier,
                    chainPoints(20),
                    {"1e300", "0"},
                    "Ciastkova BK: pretecenie"},
        LeftOutCase{"BeyondThePixels", kLagrange, wildPoints(), {}, "Lagrange: mimo rozsahu"},
        LeftOutCase{"FewerThanFourPoints",
                    kPiecewiseBezier,
                    {{10, 10}, {300, 200}, {50, 400}},
                    {},
                    "Ciastkova BK: malo bodov"}),
    [](const auto& info) { return std::string(info.param.name); });

// The fields of the window after Reset, and the points of telvor-bench: 41 over the area.
std::unique_ptr<EditorState> benchState(int curveType, const std::set<int>& compared = {}) {
    std::vector<TPoint> points;
    for (int i = 0; i < kMaxPoints; ++i) {
        points.push_back({12 + 15 * i, 20 + (i - 20) * (i - 20) / 2 + (i * 37) % 40});
    }
    auto s = MakeState(points, curveType);
    s->LomCiara = s->Riad = true;
    s->Views.compared = compared;
    return s;
}

// Wall-clock time in microseconds: the constructions share their rows with a helper thread, so
// the time a user waits is what counts.
double microseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e6 + now.tv_nsec / 1e3;
}

// The least time of a redraw: the other programs of a busy machine delay some runs, and the two
// threads wait for each other in some, hardly ever in the least of them.
double leastRedraw(EditorState& s, RasterCanvas& canvas) {
    double least = std::numeric_limits<double>::infinity();
    for (int i = 0; i < 31; ++i) {
        const double start = microseconds();
        Refres(s, canvas);
        least = std::min(least, microseconds() - start);
    }
    return least;
}

struct BudgetCase {
    const char* name;
    CurveNumber current;
    CurveNumber first;
    CurveNumber second;
    friend void PrintTo(const BudgetCase& c, std::ostream* os) { *os << c.name; }
};

class CompareBudget : public ::testing::TestWithParam<BudgetCase> {};

// A drag redraws at every move: comparing two constructions may add the time of their own
// redraws, and no more (with a quarter for a busy machine).
TEST_P(CompareBudget, TwoComparedCurvesAddNoMoreThanTheirOwnRedraws) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "timings under the sanitizers say nothing";
#endif
    const BudgetCase& c = GetParam();
    RasterCanvas canvas;
    ViewSettings views;
    SetCompared(views, c.first, true);
    SetCompared(views, c.second, true);
    auto plain = benchState(c.current);
    auto compared = benchState(c.current, views.compared);
    auto first = benchState(c.first);
    auto second = benchState(c.second);
    // A timing on a shared machine may be unlucky: the budget holds when one of a few tries
    // keeps it.
    std::string tries;
    for (int attempt = 0; attempt < 5; ++attempt) {
        const double plainTime = leastRedraw(*plain, canvas);
        const double comparedTime = leastRedraw(*compared, canvas);
        const double own = leastRedraw(*first, canvas) + leastRedraw(*second, canvas);
        if (comparedTime - plainTime <= 1.25 * own) {
            return;
        }
        tries += "plain " + std::to_string(plainTime) + " us, compared " +
                 std::to_string(comparedTime) + " us, their own " + std::to_string(own) + " us\n";
    }
    ADD_FAILURE() << tries;
}

INSTANTIATE_TEST_SUITE_P(
    FortyOnePoints, CompareBudget,
    ::testing::Values(BudgetCase{"PolynomialsBesideC2", kC2Spline, kLagrange, kNewton},
                      BudgetCase{"SplinesBesideBezier", kBezier, kBSpline, kBetaSpline},
                      BudgetCase{"BezierAndC2BesideCardinal", kCardinal, kBezier, kC2Spline}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace telvor
