/*
 * Checks the Bezier curve by its geometry instead of by stored samples: its ends, its bounding
 * box, two small cases with a closed formula, and its symmetry under reversal. A test makes a
 * state, runs Bezier on the inputs taken from that same state, and reads the result from column 0,
 * where row t holds the curve at parameter t / 100.
 */
#include "constructions/bezier.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "constructions/catalog.h"
#include "curve_test_support.h"
#include "test_support.h"

namespace telvor {
namespace {

using namespace testing;

TEST(Bezier, StartsExactlyAtTheFirstPointAndEndsExactlyAtTheLast) {
    for (const std::vector<TPoint>& points : BezierPointSets()) {
        auto s = MakeState(points, kBezier);
        Bezier(InputsOf(*s), *s);
        // The ends must match bit for bit, so no tolerance is given; rounding in the blend may not
        // show here.
        ASSERT_TRUE(SameBits(s->SampleX[0][0], points.front().X)) << points.size() << " points";
        ASSERT_TRUE(SameBits(s->SampleY[0][0], points.front().Y)) << points.size() << " points";
        ASSERT_TRUE(SameBits(s->SampleX[100][0], points.back().X)) << points.size() << " points";
        ASSERT_TRUE(SameBits(s->SampleY[100][0], points.back().Y)) << points.size() << " points";
    }
}

TEST(Bezier, StaysWithinTheBoxOfItsControlPoints) {
    for (const std::vector<TPoint>& points : BezierPointSets()) {
        auto s = MakeState(points, kBezier);
        Bezier(InputsOf(*s), *s);
        // The curve is a mean of its control points with weights that are not negative and add up
        // to one, so it cannot leave their box. The 1e-9 below only allows for rounding.
        const auto [left, right] = std::minmax_element(
            points.begin(), points.end(), [](TPoint a, TPoint b) { return a.X < b.X; });
        const auto [top, bottom] = std::minmax_element(
            points.begin(), points.end(), [](TPoint a, TPoint b) { return a.Y < b.Y; });
        for (int t = 0; t <= 100; ++t) {
            ASSERT_GE(s->SampleX[t][0], left->X - 1e-9L) << points.size() << " points, row " << t;
            ASSERT_LE(s->SampleX[t][0], right->X + 1e-9L) << points.size() << " points, row " << t;
            ASSERT_GE(s->SampleY[t][0], top->Y - 1e-9L) << points.size() << " points, row " << t;
            ASSERT_LE(s->SampleY[t][0], bottom->Y + 1e-9L) << points.size() << " points, row " << t;
        }
    }
}

TEST(Bezier, TwoPointsGiveTheSegmentInEqualSteps) {
    auto s = MakeState({{60, 380}, {600, 20}}, kBezier);
    Bezier(InputsOf(*s), *s);
    for (int t = 0; t <= 100; ++t) {
        // x covers 540 and y covers -360 in 100 steps, so row 50 is (330, 200).
        EXPECT_NEAR(static_cast<double>(s->SampleX[t][0]), 60 + 5.4 * t, 1e-12) << t;
        EXPECT_NEAR(static_cast<double>(s->SampleY[t][0]), 380 - 3.6 * t, 1e-12) << t;
    }
}

TEST(Bezier, ThreePointsGiveTheParabolaArcTangentToThePolygon) {
    auto s = MakeState({{100, 400}, {300, 0}, {600, 400}}, kBezier);
    Bezier(InputsOf(*s), *s);
    // B(1/2) = P0/4 + P1/2 + P2/4.
    EXPECT_EQ(s->SampleX[50][0], 325.0L);
    EXPECT_EQ(s->SampleY[50][0], 200.0L);
    // Near the ends the curve heads along the polygon's legs: B(u) - P0 = u (2 (P1 - P0)) + u^2
    // (P0 - 2 P1 + P2).
    const long double u = 0.01L;
    // With u = 0.01, x is 100 + 4 + 0.01 = 104.01 and y is 400 - 8 + 0.08 = 392.08.
    EXPECT_NEAR(static_cast<double>(s->SampleX[1][0]), 100 + 400 * u + 100 * u * u, 1e-12);
    EXPECT_NEAR(static_cast<double>(s->SampleY[1][0]), 400 - 800 * u + 800 * u * u, 1e-12);
}

TEST(Bezier, ReversedPointsTraceTheSameCurveBackwards) {
    std::mt19937 rng(99);
    for (int count = 2; count <= 12; ++count) {
        std::vector<TPoint> points = RandomPoints(rng, count, false);
        auto forward = MakeState(points, kBezier);
        // The vector is reversed in place, so forward has to be made before this line and backward
        // after it.
        std::reverse(points.begin(), points.end());
        auto backward = MakeState(points, kBezier);
        Bezier(InputsOf(*forward), *forward);
        Bezier(InputsOf(*backward), *backward);
        for (int t = 0; t <= 100; ++t) {
            // Row t of one curve pairs with row 100 - t of the other.
            EXPECT_NEAR(static_cast<double>(backward->SampleX[t][0]),
                        static_cast<double>(forward->SampleX[100 - t][0]), 1e-9);
            EXPECT_NEAR(static_cast<double>(backward->SampleY[t][0]),
                        static_cast<double>(forward->SampleY[100 - t][0]), 1e-9);
        }
    }
}

}  // namespace
}  // namespace telvor
