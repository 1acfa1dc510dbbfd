// Every construction against its plain reference, bit for bit: one table of curves, each with
// its seeded inputs. Every slot that holds no point, every cell of the sample table and the piece
// count start out marked; afterwards each holds what the reference says, or its
// mark.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "constructions/catalog.h"
#include "curve_test_support.h"
#include "references/construction_references.h"
#include "state/parameters.h"

namespace telvor {
namespace {

using namespace testing;

struct ConstructionInput {
    std::vector<TPoint> points;
    FieldTexts fields;
};

using PointsMaker = std::vector<TPoint> (*)(std::mt19937& rng, int count);
using FieldsMaker = FieldTexts (*)(std::mt19937& rng, int count);

// Every count of points from `fewest` to 41, `passes` times over; for each, the points and then
// the field texts come from one generator with the given seed.
std::vector<ConstructionInput> EveryCount(unsigned seed, int fewest, int passes,
                                          PointsMaker makePoints, FieldsMaker makeFields) {
    std::mt19937 rng(seed);
    std::vector<ConstructionInput> inputs;
    for (int pass = 0; pass < passes; ++pass) {
        for (int count = fewest; count <= kMaxPoints; ++count) {
            std::vector<TPoint> points = makePoints(rng, count);
            inputs.push_back({std::move(points), makeFields(rng, count)});
        }
    }
    return inputs;
}

std::vector<ConstructionInput> WithResetFields(const std::vector<std::vector<TPoint>>& pointSets) {
    std::vector<ConstructionInput> inputs;
    for (const std::vector<TPoint>& points : pointSets) {
        inputs.push_back({points, {}});
    }
    return inputs;
}

std::vector<TPoint> distinctXPoints(std::mt19937& rng, int count) {
    return RandomPoints(rng, count, true);
}

FieldTexts resetFields(std::mt19937&, int) {
    return {};
}

FieldTexts tensionField(std::mt19937& rng, int) {
    return {RandomRealText(rng, -3, 3)};
}

FieldTexts shapeFields(std::mt19937& rng, int) {
    std::string beta1 = RandomRealText(rng, -3, 3);
    return {beta1, RandomRealText(rng, -5, 20)};
}

// A random degree, and the extremes at the ends: degree 40 over two points (level 0 from -40 to
// 41), degree 0 over three, and degree 40 over 41 points, 79 pieces.
FieldTexts degreeField(std::mt19937& rng, int count) {
    int degree = std::uniform_int_distribution<int>(0, kMaxDegree)(rng);
    if (count == 2 || count == kMaxPoints) {
        degree = kMaxDegree;
    } else if (count == 3) {
        degree = 0;
    }
    return {kResetE1, kResetE2, std::to_string(degree)};
}

struct ConstructionRow {
    const char* name;
    CurveNumber curve;
    Reference reference;
    std::vector<ConstructionInput> (*inputs)();
    // Whether the inputs reach shapes whose arithmetic fails (the reference then fails alike).
    bool mayFail;
    friend void PrintTo(const ConstructionRow& row, std::ostream* os) { *os << row.name; }
};

const ConstructionRow kConstructions[] = {
    {"Lagrange", kLagrange, ReferenceLagrange,
     [] { return EveryCount(20261215, 2, 1, distinctXPoints, resetFields); }, false},
    {"Newton", kNewton, ReferenceNewton,
     [] { return EveryCount(20261216, 2, 1, distinctXPoints, resetFields); }, false},
    {"Bezier", kBezier, ReferenceBezier, [] { return WithResetFields(BezierPointSets()); }, false},
    {"C2Spline", kC2Spline, ReferenceC2Spline, [] { return WithResetFields(C2SplinePointSets()); },
     false},
    {"Cardinal", kCardinal, ReferenceCardinal,
     [] { return EveryCount(20261216, 2, 5, AnyPoints, tensionField); }, false},
    {"BetaSpline", kBetaSpline, ReferenceBetaSpline,
     [] { return EveryCount(20261217, 2, 5, AnyPoints, shapeFields); }, true},
    {"BSpline", kBSpline, ReferenceBSpline,
     [] { return EveryCount(20261218, 2, 1, AnyPoints, degreeField); }, false},
    {"PiecewiseBezier", kPiecewiseBezier, ReferencePiecewiseBezier,
     [] { return EveryCount(20261219, 4, 5, AnyPoints, shapeFields); }, true},
};

class Construction : public ::testing::TestWithParam<ConstructionRow> {};

TEST_P(Construction, DoesExactlyWhatItsPlainReferenceDoes) {
    const ConstructionRow& row = GetParam();
    for (const ConstructionInput& input : row.inputs()) {
        const FieldTexts& f = input.fields;
        const std::string what = std::to_string(input.points.size()) + " points, fields '" + f.e1 +
                                 "', '" + f.e2 + "', '" + f.e3 + "'";
        auto s = MarkedState(input.points, row.curve, f);
        const ReferenceRun expected = row.reference(input.points, f);
        if (!row.mayFail) {
            ASSERT_EQ(expected.error, "") << what;
        }
        ASSERT_EQ(RunAndCatch(*s), expected.error) << what;
        ASSERT_EQ(s->SegmentCount, expected.segmentCount) << what;
        ASSERT_TRUE(SlotsHold(*s, input.points)) << what;
        ASSERT_TRUE(TableHolds(*s, expected)) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(AllCurves, Construction, ::testing::ValuesIn(kConstructions),
                         [](const auto& info) { return std::string(info.param.name); });

struct FailureRow {
    const char* name;
    CurveNumber curve;
    Reference reference;
    std::vector<TPoint> points;
    FieldTexts fields;
    const char* message;
    int segmentCount;          // SegmentCount afterwards
    std::size_t storedBefore;  // at least this many samples are written before the failure
    friend void PrintTo(const FailureRow& row, std::ostream* os) { *os << row.name; }
};

const std::vector<TPoint> kFourPoints{{60, 380}, {120, 60}, {250, 400}, {330, 40}};
const std::vector<TPoint> kThreePoints{{60, 380}, {120, 60}, {250, 400}};

std::vector<TPoint> fortyOnePoints() {
    std::mt19937 rng(23);
    return AnyPoints(rng, kMaxPoints);
}

// The cardinal spline and the Beta-spline set the piece count before they read their fields;
// the piecewise Bezier curve reads its fields first. A zero delta of the Beta-spline fails on
// the very first sample: as zero over zero where the first sum vanishes too, as a division by
// zero where rounding leaves it non-zero. A chain of the piecewise Bezier curve that leaves
// the extended range ends with the columns before it written.
const FailureRow kFailures[] = {
    {"CardinalLetters",
     kCardinal,
     ReferenceCardinal,
     kFourPoints,
     {"abc"},
     kInvalidConversion,
     3,
     0},
    {"CardinalSumBeyondDouble",
     kCardinal,
     ReferenceCardinal,
     kFourPoints,
     {"1e308"},
     kOverflow,
     3,
     1},
    {"CardinalNegativeSumBeyondDouble",
     kCardinal,
     ReferenceCardinal,
     kFourPoints,
     {"-5e307"},
     kOverflow,
     3,
     1},
    {"BetaBeta1Letters",
     kBetaSpline,
     ReferenceBetaSpline,
     kThreePoints,
     {"x", "0"},
     kInvalidConversion,
     4,
     0},
    {"BetaBeta2Letters",
     kBetaSpline,
     ReferenceBetaSpline,
     kThreePoints,
     {"1", "x"},
     kInvalidConversion,
     4,
     0},
    {"BetaZeroDeltaFromBeta1",
     kBetaSpline,
     ReferenceBetaSpline,
     kThreePoints,
     {"-1", "0"},
     kInvalidOperation,
     4,
     0},
    {"BetaZeroDeltaFromBeta2",
     kBetaSpline,
     ReferenceBetaSpline,
     kThreePoints,
     {"0", "-2"},
     kInvalidOperation,
     4,
     0},
    {"BetaZeroDeltaNonZeroSum",
     kBetaSpline,
     ReferenceBetaSpline,
     kThreePoints,
     {"1.69", "-29.838017999999998"},
     kDivisionByZero,
     4,
     0},
    {"BetaSumBeyondDouble",
     kBetaSpline,
     ReferenceBetaSpline,
     kThreePoints,
     {"1e103", "0"},
     kOverflow,
     4,
     0},
    {"BetaTensionBeyondDouble",
     kBetaSpline,
     ReferenceBetaSpline,
     kThreePoints,
     {"1", "1e307"},
     kOverflow,
     4,
     0},
    {"PiecewiseBeta1Letters",
     kPiecewiseBezier,
     ReferencePiecewiseBezier,
     fortyOnePoints(),
     {"x", "0"},
     kInvalidConversion,
     kUntouchedCount,
     0},
    {"PiecewiseBeta2Letters",
     kPiecewiseBezier,
     ReferencePiecewiseBezier,
     fortyOnePoints(),
     {"1", "x"},
     kInvalidConversion,
     kUntouchedCount,
     0},
    {"PiecewiseChainBeyondExtended",
     kPiecewiseBezier,
     ReferencePiecewiseBezier,
     fortyOnePoints(),
     {"1e300", "0"},
     kOverflow,
     kMaxPoints - 3,
     2 * 101 + 1},
    {"PiecewiseNegativeChainBeyondExtended",
     kPiecewiseBezier,
     ReferencePiecewiseBezier,
     fortyOnePoints(),
     {"-1e250", "3"},
     kOverflow,
     kMaxPoints - 3,
     2 * 101 + 1},
    {"PiecewiseTensionChainBeyondExtended",
     kPiecewiseBezier,
     ReferencePiecewiseBezier,
     fortyOnePoints(),
     {"0", "1e300"},
     kOverflow,
     kMaxPoints - 3,
     2 * 101 + 1},
};

class ConstructionFailure : public ::testing::TestWithParam<FailureRow> {};

// A field that is no number ends the run before anything else is written;
// a failing computation ends it where the reference fails, with what came before written.
TEST_P(ConstructionFailure, EndsWithItsMessageAndLeavesWhatCameBefore) {
    const FailureRow& row = GetParam();
    const FieldTexts& f = row.fields;
    auto s = MarkedState(row.points, row.curve, f);
    EXPECT_EQ(RunAndCatch(*s), row.message);
    EXPECT_EQ(s->SegmentCount, row.segmentCount);
    const bool readable = IsNumber(f.e1.c_str()) && IsNumber(f.e2.c_str());
    const ReferenceRun expected = readable ? row.reference(row.points, f) : ReferenceRun{};
    if (readable) {
        EXPECT_EQ(expected.error, row.message);
        EXPECT_GE(expected.stored.size(), row.storedBefore);
    }
    EXPECT_TRUE(SlotsHold(*s, row.points));
    EXPECT_TRUE(TableHolds(*s, expected));
}

INSTANTIATE_TEST_SUITE_P(FieldReadingCurves, ConstructionFailure, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace telvor
