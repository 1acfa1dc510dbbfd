#include "curves/lagrange.h"

#include <gtest/gtest.h>

#include "curves/curve_catalog.h"
#include "test_support.h"

namespace telvor {
namespace {

using testing::FirstColumnIs;
using testing::MakeState;
using testing::RandomPoints;

// The arithmetic written plainly, one basis value after the other.
void referenceLagrange(const EditorState& s, long double (&xs)[101], long double (&ys)[101]) {
    const int n = s.LastIndex;
    for (int t = 0; t <= 100; ++t) {
        const double x =
            static_cast<double>(static_cast<long double>(s.MinX) +
                                static_cast<long double>((s.MaxX - s.MinX) * t) / 100.0L);
        xs[t] = x;
        ys[t] = 0;
        for (int j = 0; j <= n; ++j) {
            double L = 1.0;
            for (int k = 0; k <= n; ++k) {
                if (k == j) {
                    continue;
                }
                const long double num = (static_cast<long double>(x) - s.Points[k].X) * L;
                L = static_cast<double>(num /
                                        static_cast<long double>(s.Points[j].X - s.Points[k].X));
            }
            ys[t] = ys[t] + static_cast<long double>(s.Points[j].Y) * L;
        }
    }
}

TEST(Lagrange, BitIdenticalToPlainArithmeticForRandomPoints) {
    std::mt19937 rng(20261215);
    for (int count = 2; count <= kMaxPoints; ++count) {
        auto s = MakeState(RandomPoints(rng, count, true), kLagrange);
        Lagrange(*s);
        long double xs[101], ys[101];
        referenceLagrange(*s, xs, ys);
        ASSERT_EQ(s->SegmentCount, 1);
        ASSERT_TRUE(FirstColumnIs(*s, xs, ys)) << count << " points";
    }
}

TEST(Lagrange, TwoPointsGiveTheLineAcrossTheWholeWidth) {
    auto s = MakeState({{100, 100}, {300, 200}}, kLagrange);
    Lagrange(*s);
    EXPECT_EQ(s->SampleX[0][0], 0.0L);
    EXPECT_EQ(s->SampleX[100][0], 649.0L);
    for (int t = 0; t <= 100; ++t) {
        const long double expected = 100 + (s->SampleX[t][0] - 100) / 2;
        EXPECT_NEAR(static_cast<double>(s->SampleY[t][0]), static_cast<double>(expected), 1e-9);
    }
}

TEST(Lagrange, PointsAtOneHeightGiveThatLine) {
    std::mt19937 rng(7);
    std::vector<TPoint> points = RandomPoints(rng, 12, true);
    for (TPoint& p : points) {
        p.Y = 222;
    }
    auto s = MakeState(points, kLagrange);
    Lagrange(*s);
    for (int t = 0; t <= 100; ++t) {
        EXPECT_NEAR(static_cast<double>(s->SampleY[t][0]), 222.0, 1e-3);
    }
}

TEST(Lagrange, OrderOfThePointsDoesNotChangeThePolynomial) {
    auto forward = MakeState({{120, 300}, {330, 90}, {560, 260}}, kLagrange);
    auto backward = MakeState({{560, 260}, {120, 300}, {330, 90}}, kLagrange);
    Lagrange(*forward);
    Lagrange(*backward);
    for (int t = 0; t <= 100; ++t) {
        EXPECT_NEAR(static_cast<double>(forward->SampleY[t][0]),
                    static_cast<double>(backward->SampleY[t][0]), 1e-9);
    }
}

}  // namespace
}  // namespace telvor
