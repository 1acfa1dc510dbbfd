/*
 * Checks the samples that the Beta-spline construction leaves in a state: piece k fills column k
 * of SampleX and SampleY, with rows 0 to 100 running along the piece. Constructed takes the
 * points, the curve and optional field texts, and the tests read the samples back. End points are
 * compared exactly, joints within 1e-9.
 */
#include "constructions/beta_spline.h"

#include <gtest/gtest.h>

#include "references/construction_references.h"

namespace telvor {
namespace {

using namespace testing;

TEST(BetaSpline, DefaultShapeRunsFromFirstToLastPointAndJoinsItsPieces) {
    std::mt19937 rng(5);
    const std::vector<TPoint> points = AnyPoints(rng, 12);
    auto s = Constructed(points, kBetaSpline);
    // There is one piece more than there are points, so 12 points give 13. The checks below index
    // the last piece as 12, hence ASSERT.
    ASSERT_EQ(s->SegmentCount, 13);
    EXPECT_EQ(s->SampleX[0][0], points.front().X);
    EXPECT_EQ(s->SampleY[0][0], points.front().Y);
    EXPECT_EQ(s->SampleX[100][12], points.back().X);
    EXPECT_EQ(s->SampleY[100][12], points.back().Y);
    for (int k = 0; k + 1 < 13; ++k) {
        EXPECT_NEAR(static_cast<double>(s->SampleX[100][k]),
                    static_cast<double>(s->SampleX[0][k + 1]), 1e-9);
        EXPECT_NEAR(static_cast<double>(s->SampleY[100][k]),
                    static_cast<double>(s->SampleY[0][k + 1]), 1e-9);
    }
}

TEST(BetaSpline, JointsWeighTheirThreePointsByTheShape) {
    const std::vector<TPoint> points{{60, 380}, {120, 60}, {250, 400}};
    auto s = Constructed(points, kBetaSpline, {"1", "1"});  // delta 13: weights 2, 9, 2
    // Piece 1 ends at the joint that weighs points 0, 1 and 2: x is (120 + 1080 + 500) / 13, about
    // 130.77, and y is 2100 / 13, about 161.54.
    EXPECT_NEAR(static_cast<double>(s->SampleX[100][1]), (2 * 60 + 9 * 120 + 2 * 250) / 13.0, 1e-9);
    EXPECT_NEAR(static_cast<double>(s->SampleY[100][1]), (2 * 380 + 9 * 60 + 2 * 400) / 13.0, 1e-9);
}

// The end points are tripled in the construction's own polygon: the slots after the last point
// stay as they were, and with 41 points all 42 pieces are drawn.
TEST(BetaSpline, TriplesItsEndPointsWithoutWritingASlotAndFortyOnePointsGiveFortyTwoPieces) {
    std::mt19937 rng(9);
    for (const int count : {2, 39, 40, kMaxPoints}) {
        const std::vector<TPoint> points = AnyPoints(rng, count);
        auto s = Constructed(points, kBetaSpline);
        EXPECT_EQ(s->SegmentCount, count + 1);
        EXPECT_TRUE(SlotsHold(*s, points)) << count << " points";
        EXPECT_EQ(s->SampleX[100][count], points.back().X);
        EXPECT_EQ(s->SampleY[100][count], points.back().Y);
    }
}

}  // namespace
}  // namespace telvor
