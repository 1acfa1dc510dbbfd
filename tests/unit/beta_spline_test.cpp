#include "curves/beta_spline.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "construction_run.h"

namespace telvor {
namespace {

using namespace testing;

// The arithmetic written plainly: piece after piece, row after row, the numerators and delta
// formed where they are used, each numerator the sum of its terms from t^3 down; x then y,
// stopping at the first failure.
ReferenceRun referenceBeta(const std::vector<TPoint>& points, double beta1, double beta2) {
    const int n = static_cast<int>(points.size()) - 1;
    std::vector<TPoint> q(2, points.front());  // q[j + 2] is Q[j], the end points tripled
    q.insert(q.end(), points.begin(), points.end());
    q.push_back(points.back());
    q.push_back(points.back());

    ReferenceRun run;
    ClearFpuFlags();
    for (int k = 0; k <= n + 1; ++k) {
        for (int i = 0; i <= 100; ++i) {
            const double t = static_cast<double>(i / 100.0L);
            const long double b1 = beta1;
            const long double b2 = beta2;
            const long double sq = b1 * b1;
            const long double cu = sq * b1;
            const long double t2 = static_cast<long double>(t) * t;
            const long double t3 = t2 * t;
            const long double n0 = (-2 * cu) * t3 + (6 * cu) * t2 + (-6 * cu) * t + 2 * cu;
            const long double n1 = (2 * (cu + sq + b1 + b2)) * t3 +
                                   (-3 * (2 * cu + 2 * sq + b2)) * t2 + (6 * (cu - b1)) * t +
                                   (4 * sq + 4 * b1 + b2);
            const long double n2 =
                (-2 * (sq + b1 + b2 + 1)) * t3 + (3 * (2 * sq + b2)) * t2 + (6 * b1) * t + 2;
            const long double n3 = 2 * t3;
            const long double delta = 2 * cu + 4 * sq + 4 * b1 + b2 + 2;
            for (const bool y : {false, true}) {
                volatile double s = n0 * Coordinate(q[k], y);
                s = s + n1 * Coordinate(q[k + 1], y);
                s = s + n2 * Coordinate(q[k + 2], y);
                s = s + n3 * Coordinate(q[k + 3], y);
                volatile long double quotient = s / delta;
                run.error = FpuFailure();
                if (!run.error.empty()) {
                    return run;
                }
                run.stored.push_back({i, k, y, quotient});
            }
        }
    }
    return run;
}

double number(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

TEST(BetaSpline, BitIdenticalToPlainArithmeticForRandomPointsAndShapes) {
    std::mt19937 rng(20261217);
    // Five runs for every count of points, each with its own parameter texts.
    for (int run = 0; run < 5 * (kMaxPoints - 2 + 1); ++run) {
        const int count = 2 + run % (kMaxPoints - 2 + 1);
        const std::vector<TPoint> points = AnyPoints(rng, count);
        const std::string beta1 = RandomRealText(rng, -3, 3);
        const std::string beta2 = RandomRealText(rng, -5, 20);
        auto s = MarkedState(points, kBetaSpline, beta1, beta2, "3");
        const ReferenceRun expected = referenceBeta(points, number(beta1), number(beta2));
        ASSERT_EQ(RunAndCatch(*s), expected.error) << beta1 << ", " << beta2;
        EXPECT_EQ(s->SegmentCount, count + 1);
        ASSERT_TRUE(TableHolds(*s, expected)) << count << " points, " << beta1 << ", " << beta2;
    }
}

struct FailureCase {
    const char* name;
    const char* beta1;
    const char* beta2;
    const char* message;
};

class BetaFailure : public ::testing::TestWithParam<FailureCase> {};

// The piece count is set before the fields are read; a failing sample leaves the ones before.
TEST_P(BetaFailure, EndsWithItsMessageAndLeavesWhatCameBefore) {
    const FailureCase& c = GetParam();
    const std::vector<TPoint> points{{60, 380}, {120, 60}, {250, 400}};
    auto s = MarkedState(points, kBetaSpline, c.beta1, c.beta2, "3");
    EXPECT_EQ(RunAndCatch(*s), c.message);
    EXPECT_EQ(s->SegmentCount, 4);
    char* end1 = nullptr;
    char* end2 = nullptr;
    const double beta1 = std::strtod(c.beta1, &end1);
    const double beta2 = std::strtod(c.beta2, &end2);
    if (*end1 == '\0' && *end2 == '\0') {
        const ReferenceRun expected = referenceBeta(points, beta1, beta2);
        EXPECT_EQ(expected.error, c.message);
        EXPECT_TRUE(TableHolds(*s, expected));
    } else {
        EXPECT_EQ(s->Points[-2], kUntouchedSlot);  // no end copies either
        EXPECT_EQ(s->Points[3], kUntouchedSlot);
        EXPECT_TRUE(TableHolds(*s, {}));
    }
}

// A zero delta fails on the very first sample: as zero over zero where the first sum vanishes
// too, as a division by zero where rounding leaves it non-zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, BetaFailure,
    ::testing::Values(FailureCase{"Beta1Letters", "x", "0", kInvalidConversion},
                      FailureCase{"Beta2Letters", "1", "x", kInvalidConversion},
                      FailureCase{"ZeroDeltaFromBeta1", "-1", "0", kInvalidOperation},
                      FailureCase{"ZeroDeltaFromBeta2", "0", "-2", kInvalidOperation},
                      FailureCase{"ZeroDeltaNonZeroSum", "1.69", "-29.838017999999998",
                                  kDivisionByZero},
                      FailureCase{"SumBeyondDouble", "1e103", "0", kOverflow},
                      FailureCase{"TensionBeyondDouble", "1", "1e307", kOverflow}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BetaSpline, DefaultShapeRunsFromFirstToLastPointAndJoinsItsPieces) {
    std::mt19937 rng(5);
    const std::vector<TPoint> points = AnyPoints(rng, 12);
    auto s = MarkedState(points, kBetaSpline, "1", "0", "3");
    ASSERT_EQ(RunAndCatch(*s), "");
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
    auto s = MarkedState(points, kBetaSpline, "1", "1", "3");  // delta 13: weights 2, 9, 2
    ASSERT_EQ(RunAndCatch(*s), "");
    EXPECT_NEAR(static_cast<double>(s->SampleX[100][1]), (2 * 60 + 9 * 120 + 2 * 250) / 13.0, 1e-9);
    EXPECT_NEAR(static_cast<double>(s->SampleY[100][1]), (2 * 380 + 9 * 60 + 2 * 400) / 13.0, 1e-9);
}

// With 41 points the copies go to the spare slots 41 and 42, and all 42 pieces are drawn.
TEST(BetaSpline, EndCopiesStayInTheSpareSlotsAndFortyOnePointsGiveFortyTwoPieces) {
    std::mt19937 rng(9);
    for (const int count : {2, 39, 40, kMaxPoints}) {
        const std::vector<TPoint> points = AnyPoints(rng, count);
        auto s = MarkedState(points, kBetaSpline, "1", "0", "3");
        ASSERT_EQ(RunAndCatch(*s), "");
        EXPECT_EQ(s->SegmentCount, count + 1);
        EXPECT_EQ(s->Points[-2], points.front());
        EXPECT_EQ(s->Points[-1], points.front());
        EXPECT_EQ(s->Points[count], points.back());
        EXPECT_EQ(s->Points[count + 1], points.back());
        for (int slot = count + 2; slot <= PointSlots::kLastSlot; ++slot) {
            EXPECT_EQ(s->Points[slot], kUntouchedSlot) << count << " points, slot " << slot;
        }
        EXPECT_EQ(s->SampleX[100][count], points.back().X);
        EXPECT_EQ(s->SampleY[100][count], points.back().Y);
    }
}

}  // namespace
}  // namespace telvor
