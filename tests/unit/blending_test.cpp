// The blending functions that the plot shows, and the plot itself: the weights of the points
// add up to one wherever the curve is, and the plot never draws outside its box.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "constructions/blending_functions.h"
#include "constructions/catalog.h"
#include "render/recording_canvas.h"
#include "render/refres.h"
#include "test_support.h"

namespace telvor {
namespace {

using testing::MakeState;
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

// The C2 spline's Hermite form is left out: its derivative weights do not add up to one.
TEST_P(Blending, WeighThePointsWithWeightsAddingUpToOne) {
    const BlendingCase& c = GetParam();
    std::mt19937 rng(99);
    auto s = MakeState(testing::RandomPoints(rng, c.points, true), c.curve);
    s->E1 = c.e1;
    s->E2 = c.e2;
    s->E3 = c.e3;
    const BlendingFunctions plot = BlendingFunctionsOf(*s, 101);
    ASSERT_EQ(plot.values.size(), c.functions);
    EXPECT_EQ(plot.wholeRange, c.wholeRange);
    for (int i = 0; i < 101; ++i) {
        double sum = 0;
        for (const std::vector<double>& function : plot.values) {
            ASSERT_EQ(function.size(), 101u);
            sum += function[i];
        }
        EXPECT_NEAR(sum, 1.0, 1e-9) << "at sample " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Constructions, Blending,
    ::testing::Values(BlendingCase{"Lagrange", kLagrange, 6, "1", "0", "3", 6, true},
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

TEST(Blending, TheBSplineStartsAndEndsAtItsEndPoints) {
    auto s = MakeState({{10, 10}, {100, 200}, {300, 50}, {400, 400}, {600, 100}}, kBSpline);
    const BlendingFunctions plot = BlendingFunctionsOf(*s, 51);
    EXPECT_DOUBLE_EQ(plot.values.front().front(), 1.0);
    EXPECT_DOUBLE_EQ(plot.values.back().back(), 1.0);
    // 4 + 3 - 1 = 6 pieces meet at 5 inner knots.
    EXPECT_EQ(plot.joints.size(), 5u);
}

TEST(Blending, NoPlotWithoutACurve) {
    for (const auto& [curve, e1, e2, e3, points] :
         {std::tuple{kLagrange, "1", "0", "3", std::vector<TPoint>{{5, 5}, {5, 90}}},
          std::tuple{kBezier, "1", "0", "3", std::vector<TPoint>{{5, 5}}},
          std::tuple{kCardinal, "x", "0", "3", std::vector<TPoint>{{5, 5}, {50, 9}}},
          std::tuple{kBetaSpline, "-1", "0", "3", std::vector<TPoint>{{5, 5}, {50, 9}}},
          std::tuple{kBSpline, "1", "0", "41", std::vector<TPoint>{{5, 5}, {50, 9}}},
          std::tuple{kPiecewiseBezier, "1", "0", "3", std::vector<TPoint>{{5, 5}, {50, 9}}}}) {
        auto s = MakeState(points, curve);
        s->E1 = e1;
        s->E2 = e2;
        s->E3 = e3;
        EXPECT_TRUE(BlendingFunctionsOf(*s, 11).values.empty()) << FindCurve(curve)->name;
    }
}

// 41 points spread over the width: the Lagrange polynomials swing far beyond 1 near the edges.
// The plot in the bottom-right corner stays in its box all the same, for every curve type (the
// chain of Bezier pieces through these points leaves the pixels' range and is left out).
TEST(BlendingPlot, StaysInItsBox) {
    std::vector<TPoint> points;
    for (int i = 0; i < kMaxPoints; ++i) {
        points.push_back({8 + 15 * i, 40 + (i * 37) % 360});
    }
    for (int type = kLagrange; type < kPiecewiseBezier; ++type) {
        auto s = MakeState(points, type);
        s->Views.basis = true;
        s->Views.construction = true;
        s->Views.hundredths = 150;
        RecordingCanvas canvas;
        ASSERT_NO_THROW(Refres(*s, canvas)) << FindCurve(type)->name;
        const auto box = std::find_if(canvas.calls.rbegin(), canvas.calls.rend(),
                                      [](const auto& call) { return call.op == Op::Rectangle; });
        ASSERT_NE(box, canvas.calls.rend());
        int lines = 0;
        for (auto call = box.base(); call != canvas.calls.end(); ++call) {
            if (call->op == Op::MoveTo || call->op == Op::LineTo) {
                ASSERT_TRUE(call->a >= box->a && call->a < box->c && call->b >= box->b &&
                            call->b < box->d)
                    << FindCurve(type)->name << ": " << *call << " outside " << *box;
                lines += call->op == Op::LineTo;
            }
        }
        EXPECT_GT(lines, 100) << FindCurve(type)->name;
    }
}

}  // namespace
}  // namespace telvor
