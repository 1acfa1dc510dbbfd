#include "curves/c2_spline.h"

#include <gtest/gtest.h>

#include <cmath>

#include "curve_test_support.h"
#include "curves/curve_catalog.h"
#include "test_support.h"

namespace telvor {
namespace {

using testing::FillSamples;
using testing::MakeState;
using testing::PoisonSpareSlots;
using testing::RandomPoints;
using testing::SameBits;
using testing::SpreadAndCrowdedPointSets;

// The arithmetic written plainly, coordinate arrays first, then piece by piece and row by row.
void referenceSpline(const EditorState& s, long double (&xs)[101][40], long double (&ys)[101][40]) {
    const int n = s.LastIndex;
    int x[41], y[41];
    for (int i = 0; i <= n; ++i) {
        x[i] = s.Points[i].X;
        y[i] = s.Points[i].Y;
    }
    long double g[41], rx[41], ry[41], Dx[41], Dy[41];
    g[0] = 0.5L;
    for (int i = 1; i <= n - 1; ++i) {
        g[i] = 1.0L / (4.0L - g[i - 1]);
    }
    g[n] = 1.0L / (2.0L - g[n - 1]);

    rx[0] = static_cast<long double>(3 * (x[1] - x[0])) * g[0];
    ry[0] = static_cast<long double>(3 * (y[1] - y[0])) * g[0];
    for (int i = 1; i <= n - 1; ++i) {
        rx[i] = (static_cast<long double>(3 * (x[i + 1] - x[i - 1])) - rx[i - 1]) * g[i];
        ry[i] = (static_cast<long double>(3 * (y[i + 1] - y[i - 1])) - ry[i - 1]) * g[i];
    }
    rx[n] = (static_cast<long double>(3 * (x[n] - x[n - 1])) - rx[n - 1]) * g[n];
    ry[n] = (static_cast<long double>(3 * (y[n] - y[n - 1])) - ry[n - 1]) * g[n];

    Dx[n] = rx[n];
    Dy[n] = ry[n];
    for (int i = n - 1; i >= 0; --i) {
        Dx[i] = rx[i] - g[i] * Dx[i + 1];
        Dy[i] = ry[i] - g[i] * Dy[i + 1];
    }

    for (int k = 0; k <= n - 1; ++k) {
        for (int t = 0; t <= 100; ++t) {
            const double u = static_cast<double>(static_cast<long double>(t) / 100.0L);
            const long double uu = static_cast<long double>(u) * u;
            const long double uuu = uu * u;
            const long double c2x = (3 * (x[k + 1] - x[k]) - 2.0L * Dx[k]) - Dx[k + 1];
            const long double c3x = (2 * (x[k] - x[k + 1]) + Dx[k]) + Dx[k + 1];
            xs[t][k] = ((Dx[k] * u + x[k]) + uu * c2x) + uuu * c3x;
            const long double c2y = (3 * (y[k + 1] - y[k]) - 2.0L * Dy[k]) - Dy[k + 1];
            const long double c3y = (2 * (y[k] - y[k + 1]) + Dy[k]) + Dy[k + 1];
            ys[t][k] = ((Dy[k] * u + y[k]) + uu * c2y) + uuu * c3y;
        }
    }
}

// Spread out and crowded point sets of every size, the same ones for every test.
std::vector<std::vector<TPoint>> pointSets() {
    return SpreadAndCrowdedPointSets(8086, {400, 300});
}

TEST(C2Spline, BitIdenticalToPlainArithmeticForRandomPoints) {
    for (const std::vector<TPoint>& points : pointSets()) {
        auto s = MakeState(points, kC2Spline);
        PoisonSpareSlots(*s);
        FillSamples(*s, -1.0L);
        C2Spline(*s);
        long double xs[101][40], ys[101][40];
        referenceSpline(*s, xs, ys);
        const int n = s->LastIndex;
        ASSERT_EQ(s->SegmentCount, n);
        for (int k = 0; k < n; ++k) {
            for (int t = 0; t <= 100; ++t) {
                ASSERT_TRUE(SameBits(s->SampleX[t][k], xs[t][k]))
                    << points.size() << " points, piece " << k << ", row " << t;
                ASSERT_TRUE(SameBits(s->SampleY[t][k], ys[t][k]))
                    << points.size() << " points, piece " << k << ", row " << t;
            }
        }
        // The column after the last piece is not touched.
        for (int t = 0; t <= 100; ++t) {
            ASSERT_EQ(s->SampleX[t][n], -1.0L) << points.size() << " points";
            ASSERT_EQ(s->SampleY[t][n], -1.0L) << points.size() << " points";
        }
    }
}

TEST(C2Spline, PassesThroughEveryPointAndPiecesMeet) {
    for (const std::vector<TPoint>& points : pointSets()) {
        auto s = MakeState(points, kC2Spline);
        C2Spline(*s);
        const int n = s->LastIndex;
        for (int k = 0; k < n; ++k) {
            ASSERT_TRUE(SameBits(s->SampleX[0][k], points[k].X)) << points.size() << ", " << k;
            ASSERT_TRUE(SameBits(s->SampleY[0][k], points[k].Y)) << points.size() << ", " << k;
            ASSERT_NEAR(static_cast<double>(s->SampleX[100][k]), points[k + 1].X, 1e-9);
            ASSERT_NEAR(static_cast<double>(s->SampleY[100][k]), points[k + 1].Y, 1e-9);
        }
    }
}

// Derivatives of a piece at its ends, from its samples. For a cubic the difference formulas of
// order three are exact, so only rounding separates them from the true derivatives.
struct EndDerivatives {
    double first;
    double second;
};

EndDerivatives atStart(const SampleTable& table, int k) {
    const double h = 0.01;
    const double p0 = table[0][k], p1 = table[1][k], p2 = table[2][k], p3 = table[3][k];
    const double d1 = p1 - p0;
    const double d2 = p2 - 2 * p1 + p0;
    const double d3 = p3 - 3 * p2 + 3 * p1 - p0;
    return {(d1 - d2 / 2 + d3 / 3) / h, (d2 - d3) / (h * h)};
}

EndDerivatives atEnd(const SampleTable& table, int k) {
    const double h = 0.01;
    const double p0 = table[100][k], p1 = table[99][k], p2 = table[98][k], p3 = table[97][k];
    const double d1 = p0 - p1;
    const double d2 = p0 - 2 * p1 + p2;
    const double d3 = p0 - 3 * p1 + 3 * p2 - p3;
    return {(d1 + d2 / 2 + d3 / 3) / h, (d2 + d3) / (h * h)};
}

TEST(C2Spline, SmoothAtEveryInnerPointWithStraightEnds) {
    std::mt19937 rng(2718);
    for (int count = 2; count <= 16; ++count) {
        auto s = MakeState(RandomPoints(rng, count, false), kC2Spline);
        C2Spline(*s);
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
        C2Spline(*s);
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
