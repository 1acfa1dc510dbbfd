#include "curves/piecewise_bezier.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "construction_run.h"

namespace telvor {
namespace {

using namespace testing;

struct Joined {
    long double x;
    long double y;
};

// Samples one piece with de Casteljau's triangle as written, levels 0..3.
bool samplePiece(const Joined* ctrl, int column, ReferenceRun& run) {
    for (int s = 0; s <= 100; ++s) {
        const double u = static_cast<double>(s / 100.0L);
        long double bx[4][4];
        long double by[4][4];
        for (int i = 0; i <= 3; ++i) {
            bx[0][i] = ctrl[i].x;
            by[0][i] = ctrl[i].y;
        }
        for (int r = 1; r <= 3; ++r) {
            for (int i = 0; i <= 3 - r; ++i) {
                bx[r][i] = (1 - static_cast<long double>(u)) * bx[r - 1][i] + bx[r - 1][i + 1] * u;
                by[r][i] = (1 - static_cast<long double>(u)) * by[r - 1][i] + by[r - 1][i + 1] * u;
            }
        }
        volatile long double x = bx[3][0];
        volatile long double y = by[3][0];
        run.error = FpuFailure();
        if (!run.error.empty()) {
            return false;
        }
        run.stored.push_back({s, column, false, x});
        run.stored.push_back({s, column, true, y});
    }
    return true;
}

// The arithmetic written plainly: the whole joined polygon Q, each inner pair computed from the
// piece before, each piece sampled as soon as its four points exist.
ReferenceRun referencePiecewise(const std::vector<TPoint>& slots, int last, double beta1,
                                double beta2) {
    std::vector<Joined> q(3 * 40);
    for (int i = 0; i <= 3; ++i) {
        q[i] = {static_cast<long double>(slots[i].X), static_cast<long double>(slots[i].Y)};
    }
    ReferenceRun run;
    ClearFpuFlags();
    if (!samplePiece(&q[0], 0, run)) {
        return run;
    }
    for (int k = 1; k <= last - 3; ++k) {
        const long double b1 = beta1;
        const long double b2 = beta2;
        const long double c1 = 2 * b1 + (2 * b1) * b1 + b2 / 2;
        const long double c2 = 2 * b1 + 1 + b1 * b1 + b2 / 2;
        volatile long double coordinates[4] = {
            (q[3 * k].x - q[3 * k - 1].x) * b1 + q[3 * k].x,
            (q[3 * k].y - q[3 * k - 1].y) * b1 + q[3 * k].y,
            (b1 * b1) * q[3 * k - 2].x - c1 * q[3 * k - 1].x + c2 * q[3 * k].x,
            (b1 * b1) * q[3 * k - 2].y - c1 * q[3 * k - 1].y + c2 * q[3 * k].y,
        };
        run.error = FpuFailure();
        if (!run.error.empty()) {
            return run;
        }
        q[3 * k + 1] = {coordinates[0], coordinates[1]};
        q[3 * k + 2] = {coordinates[2], coordinates[3]};
        q[3 * k + 3] = {static_cast<long double>(slots[k + 3].X),
                        static_cast<long double>(slots[k + 3].Y)};
        if (!samplePiece(&q[3 * k], k, run)) {
            return run;
        }
    }
    return run;
}

ReferenceRun referencePiecewise(const std::vector<TPoint>& points, const std::string& beta1,
                                const std::string& beta2) {
    return referencePiecewise(points, static_cast<int>(points.size()) - 1,
                              std::strtod(beta1.c_str(), nullptr),
                              std::strtod(beta2.c_str(), nullptr));
}

// Shapes that keep the chain within the drawing's reach, and some that let it grow.
TEST(PiecewiseBezier, BitIdenticalToPlainArithmeticForRandomPointsAndShapes) {
    std::mt19937 rng(20261219);
    // Five runs for every count of points, each with its own parameter texts.
    for (int run = 0; run < 5 * (kMaxPoints - 4 + 1); ++run) {
        const int count = 4 + run % (kMaxPoints - 4 + 1);
        const std::vector<TPoint> points = AnyPoints(rng, count);
        const std::string beta1 = RandomRealText(rng, -3, 3);
        const std::string beta2 = RandomRealText(rng, -5, 20);
        auto s = MarkedState(points, kPiecewiseBezier, beta1, beta2, "3");
        const ReferenceRun expected = referencePiecewise(points, beta1, beta2);
        ASSERT_EQ(RunAndCatch(*s), expected.error);
        EXPECT_EQ(s->SegmentCount, count - 3);
        ASSERT_TRUE(TableHolds(*s, expected)) << count << " points, " << beta1 << ", " << beta2;
    }
}

// Fewer than four points (left after deletions): no piece to draw, and column 0 still sampled
// from the first four slots, stale ones included.
TEST(PiecewiseBezier, FewerThanFourPointsGiveNoPieceToDraw) {
    for (const int count : {2, 3}) {
        const std::vector<TPoint> points{{60, 380}, {120, 60}, {250, 400}};
        auto s =
            MarkedState({points.begin(), points.begin() + count}, kPiecewiseBezier, "1", "0", "3");
        ASSERT_EQ(RunAndCatch(*s), "");
        EXPECT_EQ(s->SegmentCount, count - 3);
        std::vector<TPoint> slots{points.begin(), points.begin() + count};
        slots.resize(4, kUntouchedSlot);
        EXPECT_TRUE(TableHolds(*s, referencePiecewise(slots, count - 1, 1, 0)));
    }
}

struct FailureCase {
    const char* name;
    const char* beta1;
    const char* beta2;
    const char* message;
    int segmentCount;
};

class PiecewiseFailure : public ::testing::TestWithParam<FailureCase> {};

// A field that is no number fails before anything is written; a chain that leaves the extended
// range ends the run with the columns before it written.
TEST_P(PiecewiseFailure, EndsWithItsMessageAndLeavesWhatCameBefore) {
    const FailureCase& c = GetParam();
    std::mt19937 rng(23);
    const std::vector<TPoint> points = AnyPoints(rng, kMaxPoints);
    auto s = MarkedState(points, kPiecewiseBezier, c.beta1, c.beta2, "3");
    EXPECT_EQ(RunAndCatch(*s), c.message);
    EXPECT_EQ(s->SegmentCount, c.segmentCount);
    if (c.message == std::string(kOverflow)) {
        const ReferenceRun expected = referencePiecewise(points, c.beta1, c.beta2);
        EXPECT_EQ(expected.error, c.message);
        EXPECT_GT(expected.stored.size(), 2u * 101u);
        EXPECT_TRUE(TableHolds(*s, expected));
    } else {
        EXPECT_TRUE(TableHolds(*s, {}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PiecewiseFailure,
    ::testing::Values(
        FailureCase{"Beta1Letters", "x", "0", kInvalidConversion, kUntouchedCount},
        FailureCase{"Beta2Letters", "1", "x", kInvalidConversion, kUntouchedCount},
        FailureCase{"ChainBeyondExtended", "1e300", "0", kOverflow, kMaxPoints - 3},
        FailureCase{"NegativeChainBeyondExtended", "-1e250", "3", kOverflow, kMaxPoints - 3},
        FailureCase{"TensionChainBeyondExtended", "0", "1e300", kOverflow, kMaxPoints - 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PiecewiseBezier, FourPointsGiveTheirCubicBezierCurve) {
    const std::vector<TPoint> points{{60, 380}, {120, 60}, {250, 400}, {330, 40}};
    auto s = MarkedState(points, kPiecewiseBezier, "1", "0", "3");
    ASSERT_EQ(RunAndCatch(*s), "");
    ASSERT_EQ(s->SegmentCount, 1);
    for (int row = 0; row <= 100; ++row) {
        const double u = row / 100.0;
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
    auto s = MarkedState(points, kPiecewiseBezier, "0", "1", "3");
    ASSERT_EQ(RunAndCatch(*s), "");
    for (int m = 0; m < 6; ++m) {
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
    auto before = MarkedState(points, kPiecewiseBezier, "1", "0", "3");
    ASSERT_EQ(RunAndCatch(*before), "");
    std::vector<TPoint> moved = points;
    moved[6].X += 30;
    auto after = MarkedState(moved, kPiecewiseBezier, "1", "0", "3");
    ASSERT_EQ(RunAndCatch(*after), "");
    for (int m = 0; m < 7; ++m) {
        bool same = true;
        for (int row = 0; row <= 100; ++row) {
            same = same && SameBits(before->SampleX[row][m], after->SampleX[row][m]);
        }
        EXPECT_EQ(same, m < 3) << "piece " << m;  // piece 3 ends at point 6
    }
}

}  // namespace
}  // namespace telvor
