#include "curves/cardinal.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "construction_run.h"

namespace telvor {
namespace {

using namespace testing;

// The arithmetic written plainly: piece after piece, row after row, each weight formed where it
// is used as the sum of its terms from t^3 down, x then y, stopping at the first failure.
ReferenceRun referenceCardinal(const std::vector<TPoint>& points, double alpha) {
    const int n = static_cast<int>(points.size()) - 1;
    std::vector<TPoint> q;  // q[j + 1] is Q[j], the end points doubled
    q.push_back(points.front());
    q.insert(q.end(), points.begin(), points.end());
    q.push_back(points.back());

    ReferenceRun run;
    ClearFpuFlags();
    for (int k = 0; k <= n - 1; ++k) {
        for (int i = 0; i <= 100; ++i) {
            const double t = static_cast<double>(i / 100.0L);
            const long double a = alpha;
            const long double t2 = static_cast<long double>(t) * t;
            const long double t3 = t2 * t;
            const long double w0 = (-a) * t3 + (2 * a) * t2 + (-a) * t;
            const long double w1 = (2 - a) * t3 + (a - 3) * t2 + 1;
            const long double w2 = (a - 2) * t3 + (3 - 2 * a) * t2 + a * t;
            const long double w3 = a * t3 + (-a) * t2;
            for (const bool y : {false, true}) {
                volatile double s = w0 * Coordinate(q[k], y);
                s = s + w1 * Coordinate(q[k + 1], y);
                s = s + w2 * Coordinate(q[k + 2], y);
                s = s + w3 * Coordinate(q[k + 3], y);
                run.error = FpuFailure();
                if (!run.error.empty()) {
                    return run;
                }
                run.stored.push_back({i, k, y, s});
            }
        }
    }
    return run;
}

TEST(Cardinal, BitIdenticalToPlainArithmeticForRandomPointsAndTensions) {
    std::mt19937 rng(20261216);
    // Five runs for every count of points, each with its own parameter texts.
    for (int run = 0; run < 5 * (kMaxPoints - 2 + 1); ++run) {
        const int count = 2 + run % (kMaxPoints - 2 + 1);
        const std::vector<TPoint> points = AnyPoints(rng, count);
        const std::string alpha = RandomRealText(rng, -3, 3);
        auto s = MarkedState(points, kCardinal, alpha, "0", "3");
        ASSERT_EQ(RunAndCatch(*s), "");
        EXPECT_EQ(s->SegmentCount, count - 1);
        const ReferenceRun expected =
            referenceCardinal(points, std::strtod(alpha.c_str(), nullptr));
        ASSERT_EQ(expected.error, "");
        ASSERT_TRUE(TableHolds(*s, expected)) << count << " points, alpha " << alpha;
    }
}

struct FailureCase {
    const char* name;
    const char* alpha;
    const char* message;
};

class CardinalFailure : public ::testing::TestWithParam<FailureCase> {};

// The piece count is set before the field is read; a failing sum leaves the samples before it.
TEST_P(CardinalFailure, EndsWithItsMessageAndLeavesWhatCameBefore) {
    const std::vector<TPoint> points{{60, 380}, {120, 60}, {250, 400}, {330, 40}};
    auto s = MarkedState(points, kCardinal, GetParam().alpha, "0", "3");
    EXPECT_EQ(RunAndCatch(*s), GetParam().message);
    EXPECT_EQ(s->SegmentCount, 3);
    char* end = nullptr;
    const double alpha = std::strtod(GetParam().alpha, &end);
    const bool isNumber = *end == '\0';
    const ReferenceRun expected = isNumber ? referenceCardinal(points, alpha) : ReferenceRun{};
    if (isNumber) {
        EXPECT_EQ(expected.error, GetParam().message);
        EXPECT_FALSE(expected.stored.empty());
    } else {
        EXPECT_EQ(s->Points[-1], kUntouchedSlot);  // no end copy either
        EXPECT_EQ(s->Points[4], kUntouchedSlot);
    }
    EXPECT_TRUE(TableHolds(*s, expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, CardinalFailure,
                         ::testing::Values(FailureCase{"Letters", "abc", kInvalidConversion},
                                           FailureCase{"SumBeyondDouble", "1e308", kOverflow},
                                           FailureCase{"NegativeSumBeyondDouble", "-5e307",
                                                       kOverflow}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Cardinal, PassesThroughEveryPointWithDoubledEnds) {
    std::mt19937 rng(11);
    for (const char* alpha : {"1", "0.5", "0", "-0.7", "2.25"}) {
        const std::vector<TPoint> points = AnyPoints(rng, 9);
        auto s = MarkedState(points, kCardinal, alpha, "0", "3");
        ASSERT_EQ(RunAndCatch(*s), "");
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ(s->SampleX[0][k], points[k].X) << alpha;
            EXPECT_EQ(s->SampleY[0][k], points[k].Y) << alpha;
            EXPECT_EQ(s->SampleX[100][k], points[k + 1].X) << alpha;
            EXPECT_EQ(s->SampleY[100][k], points[k + 1].Y) << alpha;
        }
    }
}

TEST(Cardinal, TensionOneOnTwoPointsWalksTheSegmentEvenly) {
    auto s = MarkedState({{100, 300}, {400, 100}}, kCardinal, "1", "0", "3");
    ASSERT_EQ(RunAndCatch(*s), "");
    ASSERT_EQ(s->SegmentCount, 1);
    for (int i = 0; i <= 100; ++i) {
        EXPECT_NEAR(static_cast<double>(s->SampleX[i][0]), 100 + 3.0 * i, 1e-9);
        EXPECT_NEAR(static_cast<double>(s->SampleY[i][0]), 300 - 2.0 * i, 1e-9);
    }
}

TEST(Cardinal, TensionZeroDrawsTheControlPolygon) {
    const std::vector<TPoint> points{{60, 380}, {120, 60}, {250, 400}, {330, 40}};
    auto s = MarkedState(points, kCardinal, "0", "0", "3");
    ASSERT_EQ(RunAndCatch(*s), "");
    for (int k = 0; k < 3; ++k) {
        const double dx = points[k + 1].X - points[k].X;
        const double dy = points[k + 1].Y - points[k].Y;
        for (int i = 0; i <= 100; ++i) {
            const double cross = dx * (static_cast<double>(s->SampleY[i][k]) - points[k].Y) -
                                 dy * (static_cast<double>(s->SampleX[i][k]) - points[k].X);
            EXPECT_NEAR(cross, 0.0, 1e-9) << "piece " << k << ", row " << i;
        }
    }
}

// The copy after the last point goes to the slot after it, for 41 points the spare slot 41.
TEST(Cardinal, EndCopiesStayInTheSpareSlots) {
    std::mt19937 rng(3);
    for (const int count : {2, 40, kMaxPoints}) {
        const std::vector<TPoint> points = AnyPoints(rng, count);
        auto s = MarkedState(points, kCardinal, "0.5", "0", "3");
        ASSERT_EQ(RunAndCatch(*s), "");
        EXPECT_EQ(s->Points[-2], kUntouchedSlot);
        EXPECT_EQ(s->Points[-1], points.front());
        EXPECT_EQ(s->Points[count], points.back());
        for (int slot = count + 1; slot <= PointSlots::kLastSlot; ++slot) {
            EXPECT_EQ(s->Points[slot], kUntouchedSlot) << count << " points, slot " << slot;
        }
    }
}

}  // namespace
}  // namespace telvor
