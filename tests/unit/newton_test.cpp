#include "curves/newton.h"

#include <gtest/gtest.h>

#include <cmath>

#include "curve_test_support.h"
#include "curves/curve_catalog.h"
#include "curves/lagrange.h"
#include "test_support.h"

namespace telvor {
namespace {

using testing::FirstColumnIs;
using testing::MakeState;
using testing::PoisonSpareSlots;
using testing::RandomPoints;
using testing::SameBits;

// The arithmetic written plainly: the full difference table, then each term on its own.
void referenceNewton(const EditorState& s, long double (&xs)[101], long double (&ys)[101]) {
    const int n = s.LastIndex;
    long double d[41][41];
    for (int i = 0; i <= n; ++i) {
        d[i][0] = s.Points[i].Y;
    }
    for (int j = 1; j <= n; ++j) {
        for (int i = j; i <= n; ++i) {
            d[i][j] = (d[i][j - 1] - d[i - 1][j - 1]) /
                      static_cast<long double>(s.Points[i].X - s.Points[i - j].X);
        }
    }
    for (int t = 0; t <= 100; ++t) {
        const double x =
            static_cast<double>(static_cast<long double>(s.MinX) +
                                static_cast<long double>((s.MaxX - s.MinX) * t) / 100.0L);
        xs[t] = x;
        ys[t] = 0;
        for (int i = 0; i <= n; ++i) {
            double term = static_cast<double>(d[i][i]);
            for (int k = 0; k < i; ++k) {
                term = static_cast<double>((static_cast<long double>(x) - s.Points[k].X) * term);
            }
            ys[t] = ys[t] + term;
        }
    }
}

TEST(Newton, BitIdenticalToPlainArithmeticForRandomPoints) {
    std::mt19937 rng(20261216);
    for (int count = 2; count <= kMaxPoints; ++count) {
        auto s = MakeState(RandomPoints(rng, count, true), kNewton);
        PoisonSpareSlots(*s);
        Newton(*s);
        long double xs[101], ys[101];
        referenceNewton(*s, xs, ys);
        ASSERT_EQ(s->SegmentCount, 1);
        ASSERT_TRUE(FirstColumnIs(*s, xs, ys)) << count << " points";
    }
}

TEST(Newton, GivesTheLagrangePolynomialUpToRounding) {
    std::mt19937 rng(4242);
    for (int count = 2; count <= 12; ++count) {
        const std::vector<TPoint> points = RandomPoints(rng, count, true);
        auto newton = MakeState(points, kNewton);
        auto lagrange = MakeState(points, kLagrange);
        Newton(*newton);
        Lagrange(*lagrange);
        for (int t = 0; t <= 100; ++t) {
            const double expected = static_cast<double>(lagrange->SampleY[t][0]);
            EXPECT_NEAR(static_cast<double>(newton->SampleY[t][0]), expected,
                        1e-7 * std::max(1.0, std::fabs(expected)))
                << count << " points, row " << t;
        }
    }
}

TEST(Newton, TwoPointsGiveTheLineAcrossTheWholeWidth) {
    auto s = MakeState({{100, 100}, {300, 200}}, kNewton);
    Newton(*s);
    EXPECT_EQ(s->SampleY[0][0], 50.0L);
    EXPECT_EQ(s->SampleY[100][0], 374.5L);
    for (int t = 0; t <= 100; ++t) {
        EXPECT_NEAR(static_cast<double>(s->SampleY[t][0]),
                    static_cast<double>(100 + (s->SampleX[t][0] - 100) / 2), 1e-12);
    }
}

// Every difference of order one and higher is exactly zero, so no rounding reaches the line.
TEST(Newton, PointsAtOneHeightGiveExactlyThatLine) {
    std::mt19937 rng(11);
    for (const int count : {2, 7, kMaxPoints}) {
        for (const int height : {0, 1, 222, 440}) {
            std::vector<TPoint> points = RandomPoints(rng, count, true);
            for (TPoint& p : points) {
                p.Y = height;
            }
            auto s = MakeState(points, kNewton);
            Newton(*s);
            for (int t = 0; t <= 100; ++t) {
                ASSERT_TRUE(SameBits(s->SampleY[t][0], height))
                    << count << " points at " << height << ", row " << t;
            }
        }
    }
}

}  // namespace
}  // namespace telvor
