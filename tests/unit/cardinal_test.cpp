/*
 * Checks the cardinal spline through the table of samples it leaves in the state, where row 0 to
 * 100 walks along a piece and the column picks the piece. Each test builds a state from points
 * and, where given, a tension text, then reads the rows back: at the joints, along a whole piece,
 * or in the point slots.
 */
#include "constructions/cardinal.h"

#include <gtest/gtest.h>

#include "references/construction_references.h"

namespace telvor {
namespace {

using namespace testing;

// The joints are compared exactly, without a tolerance, for negative tensions and those above one
// too. Nine points give eight pieces, so k + 1 stays within the points.
TEST(Cardinal, PassesThroughEveryPointWithDoubledEnds) {
    std::mt19937 rng(11);
    for (const char* alpha : {"1", "0.5", "0", "-0.7", "2.25"}) {
        const std::vector<TPoint> points = AnyPoints(rng, 9);
        auto s = Constructed(points, kCardinal, {alpha});
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ(s->SampleX[0][k], points[k].X) << alpha;
            EXPECT_EQ(s->SampleY[0][k], points[k].Y) << alpha;
            EXPECT_EQ(s->SampleX[100][k], points[k + 1].X) << alpha;
            EXPECT_EQ(s->SampleY[100][k], points[k + 1].Y) << alpha;
        }
    }
}

TEST(Cardinal, TensionOneOnTwoPointsWalksTheSegmentEvenly) {
    auto s = Constructed({{100, 300}, {400, 100}}, kCardinal);
    ASSERT_EQ(s->SegmentCount, 1);
    for (int i = 0; i <= 100; ++i) {
        // The steps are the segment over 100: (400 - 100) / 100 = 3 and (100 - 300) / 100 = -2, so
        // row 50 lies at (250, 200).
        EXPECT_NEAR(static_cast<double>(s->SampleX[i][0]), 100 + 3.0 * i, 1e-9);
        EXPECT_NEAR(static_cast<double>(s->SampleY[i][0]), 300 - 2.0 * i, 1e-9);
    }
}

TEST(Cardinal, TensionZeroDrawsTheControlPolygon) {
    const std::vector<TPoint> points{{60, 380}, {120, 60}, {250, 400}, {330, 40}};
    auto s = Constructed(points, kCardinal, {"0"});
    for (int k = 0; k < 3; ++k) {
        const double dx = points[k + 1].X - points[k].X;
        const double dy = points[k + 1].Y - points[k].Y;
        for (int i = 0; i <= 100; ++i) {
            // The cross product is zero for a sample on the line through both points; it doesn't
            // tell how far along the sample lies.
            const double cross = dx * (static_cast<double>(s->SampleY[i][k]) - points[k].Y) -
                                 dy * (static_cast<double>(s->SampleX[i][k]) - points[k].X);
            EXPECT_NEAR(cross, 0.0, 1e-9) << "piece " << k << ", row " << i;
        }
    }
}

// The end points are doubled in the construction's own polygon: the slots after the last point
// stay as they were, also with 40 and 41 points, and the last piece ends at the last point.
TEST(Cardinal, DoublesItsEndPointsWithoutWritingASlot) {
    std::mt19937 rng(3);
    for (const int count : {2, 40, kMaxPoints}) {
        const std::vector<TPoint> points = AnyPoints(rng, count);
        auto s = Constructed(points, kCardinal, {"0.5"});
        EXPECT_TRUE(SlotsHold(*s, points)) << count << " points";
        // The last of count - 1 pieces has index count - 2.
        EXPECT_EQ(s->SampleX[100][count - 2], points.back().X);
        EXPECT_EQ(s->SampleY[100][count - 2], points.back().Y);
    }
}

}  // namespace
}  // namespace telvor
