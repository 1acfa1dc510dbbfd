/*
 * Checks curves put together from cubic Bezier pieces. Constructed returns a state with its sample
 * table filled, where column m holds piece m and rows 0 to 100 run along it. With n points
 * SegmentCount is n - 3, so the tests tie point indices to columns and compare columns with a
 * reference, a formula or one another.
 */
#include "constructions/piecewise_bezier.h"

#include <gtest/gtest.h>

#include "references/construction_references.h"

namespace telvor {
namespace {

using namespace testing;

// Fewer than four points (left after deletions): no piece to draw, and column 0 still sampled
// from the first four slots, stale ones included.
TEST(PiecewiseBezier, FewerThanFourPointsGiveNoPieceToDraw) {
    const std::vector<TPoint> three{{60, 380}, {120, 60}, {250, 400}};
    for (const int count : {2, 3}) {
        const std::vector<TPoint> points(three.begin(), three.begin() + count);
        auto s = Constructed(points, kPiecewiseBezier);
        // Gives -1 for two points and 0 for three, so a loop over the pieces must accept a
        // negative count.
        EXPECT_EQ(s->SegmentCount, count - 3);
        EXPECT_TRUE(TableHolds(*s, ReferencePiecewiseBezier(points, {"1", "0"})));
    }
}

TEST(PiecewiseBezier, FourPointsGiveTheirCubicBezierCurve) {
    const std::vector<TPoint> points{{60, 380}, {120, 60}, {250, 400}, {330, 40}};
    auto s = Constructed(points, kPiecewiseBezier);
    ASSERT_EQ(s->SegmentCount, 1);
    for (int row = 0; row <= 100; ++row) {
        const double u = row / 100.0;
        // The Bernstein weights of a cubic. Row 50 has u = 0.5 and weights 1/8, 3/8, 3/8, 1/8, so
        // x = (60 + 360 + 750 + 330)/8 = 187.5 and y = 225.
        const double b[4] = {(1 - u) * (1 - u) * (1 - u), 3 * u * (1 - u) * (1 - u),
                             3 * u * u * (1 - u), u * u * u};
        double x = 0, y = 0;
        for (int i = 0; i < 4; ++i) {
            x += b[i] * points[i].X;
            y += b[i] * points[i].Y;
        }
        EXPECT_NEAR(static_cast<double>(s->SampleX[row][0]), x, 1e-9);
        EXPECT_NEAR(static_cast<double>(s->SampleY[row][0]), y, 1e-9);
    }
}

TEST(PiecewiseBezier, PiecesRunFromJointToJoint) {
    std::mt19937 rng(29);
    const std::vector<TPoint> points = AnyPoints(rng, 9);
    auto s = Constructed(points, kPiecewiseBezier, {"0", "1"});
    for (int m = 0; m < 6; ++m) {
        // Piece 0 spans points 0 to 3; each later piece m goes from point m + 2 to m + 3. Nine
        // points give six pieces, the last from point 7 to point 8.
        const TPoint start = points[m == 0 ? 0 : m + 2];
        EXPECT_EQ(s->SampleX[0][m], start.X);
        EXPECT_EQ(s->SampleY[0][m], start.Y);
        EXPECT_EQ(s->SampleX[100][m], points[m + 3].X);
        EXPECT_EQ(s->SampleY[100][m], points[m + 3].Y);
    }
}

// Each piece depends on the pieces before it only: moving point m leaves earlier pieces alone.
TEST(PiecewiseBezier, MovingAPointLeavesThePiecesBeforeItAlone) {
    std::mt19937 rng(31);
    const std::vector<TPoint> points = AnyPoints(rng, 10);
    auto before = Constructed(points, kPiecewiseBezier);
    std::vector<TPoint> moved = points;
    moved[6].X += 30;
    auto after = Constructed(moved, kPiecewiseBezier);
    for (int m = 0; m < 7; ++m) {
        // Checks both directions: columns 0 to 2 must be equal, and columns 3 to 6 must really
        // change.
        EXPECT_EQ(SameColumn(*before, *after, m), m < 3)
            << "piece " << m;  // piece 3 ends at point 6
    }
}

}  // namespace
}  // namespace telvor
