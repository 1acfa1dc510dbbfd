#include "constructions/b_spline.h"

#include <gtest/gtest.h>

#include "references/construction_references.h"

namespace telvor {
namespace {

using namespace testing;

// The pieces of a row share the weights and the entries made from copies of an end point in
// groups (their k in one binade) that the point count and the degree shape: few points with
// every kind of degree, from a plain triangle to one mostly made of copies, and many points with
// degrees whose groups of front and back pieces begin and end at every binade; points on the
// area and far off it.
TEST(BSpline, BitIdenticalToPlainArithmeticWhereRowsShareEntries) {
    std::mt19937 rng(20261219);
    std::uniform_int_distribution<int> far(-1000000000, 1000000000);
    const std::vector<std::pair<int, std::vector<int>>> cases{
        {2, {0, 1, 2, 3, 4, 5, 7, 8, 12, 16, 33, 40}},
        {3, {0, 1, 2, 3, 4, 5, 7, 8, 12, 16, 33, 40}},
        {5, {0, 1, 2, 3, 4, 5, 7, 8, 12, 16, 33, 40}},
        {kMaxPoints, {1, 2, 3, 4, 5, 6, 9, 17, 33, 39}},
    };
    for (const auto& [count, degrees] : cases) {
        std::vector<TPoint> farPoints;
        for (int i = 0; i < count; ++i) {
            farPoints.push_back({far(rng), far(rng)});
        }
        for (const std::vector<TPoint>& points : {AnyPoints(rng, count), farPoints}) {
            for (const int degree : degrees) {
                const FieldTexts fields{kResetE1, kResetE2, std::to_string(degree)};
                auto s = MarkedState(points, kBSpline, fields);
                ASSERT_EQ(RunAndCatch(*s), "");
                ASSERT_TRUE(TableHolds(*s, ReferenceBSpline(points, fields)))
                    << count << " points from " << points[0].X << "," << points[0].Y << ", degree "
                    << degree;
            }
        }
    }
}
struct DegreeCase {
    const char* name;
    const char* text;
    const char* message;  // "" when the degree is served
    int degree;           // the degree served
};

class BSplineDegree : public ::testing::TestWithParam<DegreeCase> {};

// A fraction rounds to the nearest whole degree, ties to even. A refused text leaves
// SegmentCount and the table as they were.
TEST_P(BSplineDegree, IsReadOrRefusedWithItsMessage) {
    const DegreeCase& c = GetParam();
    const std::vector<TPoint> points{{60, 380}, {120, 60}, {250, 400}, {330, 40}};
    auto s = MarkedState(points, kBSpline, {"1", "0", c.text});
    EXPECT_EQ(RunAndCatch(*s), c.message);
    if (*c.message == '\0') {
        EXPECT_EQ(s->SegmentCount, 3 + c.degree - 1);
        EXPECT_TRUE(TableHolds(*s, ReferenceBSpline(points, {"1", "0", std::to_string(c.degree)})));
    } else {
        EXPECT_EQ(s->SegmentCount, kUntouchedCount);
        EXPECT_TRUE(TableHolds(*s, {}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BSplineDegree,
    ::testing::Values(
        DegreeCase{"Three", "3", "", 3}, DegreeCase{"HalfRoundsToEvenDown", "2.5", "", 2},
        DegreeCase{"HalfRoundsToEvenUp", "3.5", "", 4}, DegreeCase{"Fraction", "4.7", "", 5},
        DegreeCase{"SmallNegativeFractionIsZero", "-0.4", "", 0}, DegreeCase{"Forty", "40", "", 40},
        DegreeCase{"FortyAndAHalfIsForty", "40.5", "", 40},
        DegreeCase{"FortyOne", "41", kDegreeOutOfRange, kUntouchedCount},
        DegreeCase{"MinusOne", "-1", kDegreeOutOfRange, kUntouchedCount},
        DegreeCase{"NegativeFraction", "-0.6", kDegreeOutOfRange, kUntouchedCount},
        DegreeCase{"Huge", "2000000000", kDegreeOutOfRange, kUntouchedCount},
        DegreeCase{"BeyondAnInteger", "1e10", kInvalidConversion, kUntouchedCount},
        DegreeCase{"Letters", "abc", kInvalidConversion, kUntouchedCount}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BSpline, DegreeOneIsTheControlPolygonWalkedEvenly) {
    const std::vector<TPoint> points{{60, 380}, {120, 60}, {250, 400}, {330, 40}};
    auto s = Constructed(points, kBSpline, {"1", "0", "1"});
    ASSERT_EQ(s->SegmentCount, 3);
    for (int k = 1; k <= 3; ++k) {
        for (int row = 0; row <= 100; ++row) {
            const double f = row / 100.0;
            EXPECT_NEAR(static_cast<double>(s->SampleX[row][k - 1]),
                        points[k - 1].X + f * (points[k].X - points[k - 1].X), 1e-9);
            EXPECT_NEAR(static_cast<double>(s->SampleY[row][k - 1]),
                        points[k - 1].Y + f * (points[k].Y - points[k - 1].Y), 1e-9);
        }
    }
}

// Degree 0: LastIndex - 1 pieces, piece k the point k repeated; the first and the last point
// are not drawn.
TEST(BSpline, DegreeZeroRepeatsTheInnerPoints) {
    const std::vector<TPoint> two{{60, 380}, {120, 60}};
    auto s = Constructed(two, kBSpline, {"1", "0", "0"});
    EXPECT_EQ(s->SegmentCount, 0);

    const std::vector<TPoint> four{{60, 380}, {120, 60}, {250, 400}, {330, 40}};
    s = Constructed(four, kBSpline, {"1", "0", "0"});
    ASSERT_EQ(s->SegmentCount, 2);
    for (int k = 1; k <= 2; ++k) {
        for (int row = 0; row <= 100; ++row) {
            EXPECT_EQ(s->SampleX[row][k - 1], four[k].X);
            EXPECT_EQ(s->SampleY[row][k - 1], four[k].Y);
        }
    }
}

// Piece k reads level-0 entries k - p .. k: moving point m changes pieces m .. m + p only.
TEST(BSpline, MovingOnePointChangesOnlyTheDegreePlusOnePiecesOverIt) {
    std::mt19937 rng(17);
    std::vector<TPoint> points = AnyPoints(rng, 15);
    for (const int degree : {2, 3, 7}) {
        auto before = Constructed(points, kBSpline, {"1", "0", std::to_string(degree)});
        std::vector<TPoint> moved = points;
        moved[6].X += 40;
        moved[6].Y -= 25;
        auto after = Constructed(moved, kBSpline, {"1", "0", std::to_string(degree)});
        for (int k = 1; k <= after->SegmentCount; ++k) {
            const bool changes = k >= 6 && k <= 6 + degree;
            EXPECT_EQ(SameColumn(*before, *after, k - 1), !changes)
                << "degree " << degree << ", piece " << k;
        }
    }
}

}  // namespace
}  // namespace telvor
