#include "constructions/c2_spline.h"

#include <gtest/gtest.h>

#include <cmath>

#include "constructions/catalog.h"
#include "curve_test_support.h"
#include "test_support.h"

namespace telvor {
namespace {

using namespace testing;

// Derivatives of a piece at its ends, from its samples. For a cubic the difference formulas of
// order three are exact, so only rounding separates them from the true derivatives.
struct EndDerivatives {
    double first;
    double second;
};

// From the end row and the three rows next to it in the direction `step` (+1 at the start of the
// piece, -1 at its end): the one-sided differences with the signed step h = step / 100.
EndDerivatives derivativesAt(const SampleTable& table, int k, int row, int step) {
    const double h = 0.01 * step;
    const double p0 = table[row][k];
    const double p1 = table[row + step][k];
    const double p2 = table[row + 2 * step][k];
    const double p3 = table[row + 3 * step][k];
    const double d1 = p1 - p0;
    const double d2 = p2 - 2 * p1 + p0;
    const double d3 = p3 - 3 * p2 + 3 * p1 - p0;
    return {(d1 - d2 / 2 + d3 / 3) / h, (d2 - d3) / (h * h)};
}

EndDerivatives atStart(const SampleTable& table, int k) {
    return derivativesAt(table, k, 0, 1);
}

EndDerivatives atEnd(const SampleTable& table, int k) {
    return derivativesAt(table, k, 100, -1);
}

TEST(C2Spline, PassesThroughEveryPointAndPiecesMeet) {
    for (const std::vector<TPoint>& points : C2SplinePointSets()) {
        auto s = MakeState(points, kC2Spline);
        C2Spline(InputsOf(*s), *s);
        const int n = s->LastIndex;
        for (int k = 0; k < n; ++k) {
            ASSERT_TRUE(SameBits(s->SampleX[0][k], points[k].X)) << points.size() << ", " << k;
            ASSERT_TRUE(SameBits(s->SampleY[0][k], points[k].Y)) << points.size() << ", " << k;
            ASSERT_NEAR(static_cast<double>(s->SampleX[100][k]), points[k + 1].X, 1e-9);
            ASSERT_NEAR(static_cast<double>(s->SampleY[100][k]), points[k + 1].Y, 1e-9);
        }
    }
}

TEST(C2Spline, SmoothAtEveryInnerPointWithStraightEnds) {
    std::mt19937 rng(2718);
    for (int count = 2; count <= 16; ++count) {
        auto s = MakeState(RandomPoints(rng, count, false), kC2Spline);
        C2Spline(InputsOf(*s), *s);
        const int n = s->LastIndex;
        for (const SampleTable* table : {&s->SampleX, &s->SampleY}) {
            EXPECT_NEAR(atStart(*table, 0).second, 0, 1e-3) << count << " points";
            EXPECT_NEAR(atEnd(*table, n - 1).second, 0, 1e-3) << count << " points";
            for (int k = 0; k + 1 < n; ++k) {
                EXPECT_NEAR(atEnd(*table, k).first, atStart(*table, k + 1).first, 1e-5)
                    << count << " points, joint " << k + 1;
                EXPECT_NEAR(atEnd(*table, k).second, atStart(*table, k + 1).second, 1e-3)
                    << count << " points, joint " << k + 1;
            }
        }
    }
}

// Points evenly spaced on one line give derivatives equal to the spacing: the spline is the
// line itself, walked at uniform speed.
TEST(C2Spline, EvenlySpacedPointsOnALineGiveTheSegmentAtUniformSpeed) {
    for (const std::vector<TPoint>& points : std::vector<std::vector<TPoint>>{
             {{60, 380}, {600, 20}},
             {{50, 50}, {50, 50}},
             {{100, 100}, {200, 150}, {300, 200}},
             {{500, 40}, {400, 80}, {300, 120}, {200, 160}, {100, 200}}}) {
        auto s = MakeState(points, kC2Spline);
        C2Spline(InputsOf(*s), *s);
        ASSERT_EQ(s->SegmentCount, static_cast<int>(points.size()) - 1);
        for (int k = 0; k < s->SegmentCount; ++k) {
            const TPoint a = points[k];
            const TPoint b = points[k + 1];
            for (int t = 0; t <= 100; ++t) {
                EXPECT_NEAR(static_cast<double>(s->SampleX[t][k]), a.X + (b.X - a.X) * t / 100.0,
                            1e-9)
                    << points.size() << " points, piece " << k << ", row " << t;
                EXPECT_NEAR(static_cast<double>(s->SampleY[t][k]), a.Y + (b.Y - a.Y) * t / 100.0,
                            1e-9)
                    << points.size() << " points, piece " << k << ", row " << t;
            }
        }
    }
}

}  // namespace
}  // namespace telvor
