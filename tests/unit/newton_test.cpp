/*
 * Builds curves with Newton and compares them with Lagrange's and with lines known exactly. Each
 * test puts points into a state, runs the construction on that state's own inputs, and then reads
 * column 0 of the sample table, rows 0 to 100. The state is both source and target, so the points
 * must be in place before the construction runs. How close the values must be depends on the test:
 * relative to size for random points, exact for points at one height.
 */
#include "constructions/newton.h"

#include <gtest/gtest.h>

#include <cmath>

#include "constructions/catalog.h"
#include "constructions/lagrange.h"
#include "test_support.h"

namespace telvor {
namespace {

using testing::MakeState;
using testing::RandomPoints;
using testing::SameBits;

TEST(Newton, GivesTheLagrangePolynomialUpToRounding) {
    // The fixed seed makes failures repeatable. The generator runs on through the loop, so the
    // points of a later count depend on the draws before it.
    std::mt19937 rng(4242);
    for (int count = 2; count <= 12; ++count) {
        const std::vector<TPoint> points = RandomPoints(rng, count, true);
        // Two states, because each construction writes its samples into the state it is given.
        auto newton = MakeState(points, kNewton);
        auto lagrange = MakeState(points, kLagrange);
        Newton(InputsOf(*newton), *newton);
        Lagrange(InputsOf(*lagrange), *lagrange);
        for (int t = 0; t <= 100; ++t) {
            const double expected = static_cast<double>(lagrange->SampleY[t][0]);
            // The tolerance grows with the value but does not shrink below 1e-7: an expected 5000
            // allows 5e-4, an expected 0.2 still 1e-7.
            EXPECT_NEAR(static_cast<double>(newton->SampleY[t][0]), expected,
                        1e-7 * std::max(1.0, std::fabs(expected)))
                << count << " points, row " << t;
        }
    }
}

struct LineCase {
    const char* name;
    void (*build)(const ConstructionInputs& in, Curve& out);
    double tolerance;
    // When false, just the exact check of the last row is left out; the first row must be exact
    // for both constructions.
    bool exactAtBothEnds;
    friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }
};

class TwoPointPolynomial : public ::testing::TestWithParam<LineCase> {};

// Both forms of the polynomial through two points give their line across the whole width.
// Newton's is exact at the ends and closer in between: it rounds no basis value to double.
TEST_P(TwoPointPolynomial, IsTheLineAcrossTheWholeWidth) {
    // The slope is 100/200 = 1/2, so y = 100 + (x - 100)/2: 50 at x = 0 and 374.5 at x = 649. Both
    // are exact in binary, which allows the equality checks.
    auto s = MakeState({{100, 100}, {300, 200}});
    GetParam().build(InputsOf(*s), *s);
    EXPECT_EQ(s->SampleX[0][0], 0.0L);
    EXPECT_EQ(s->SampleX[100][0], 649.0L);
    EXPECT_EQ(s->SampleY[0][0], 50.0L);
    if (GetParam().exactAtBothEnds) {
        EXPECT_EQ(s->SampleY[100][0], 374.5L);
    }
    for (int t = 0; t <= 100; ++t) {
        // The line is evaluated at the sampled x, so rounding in SampleX is not counted as an
        // error of the polynomial.
        EXPECT_NEAR(static_cast<double>(s->SampleY[t][0]),
                    static_cast<double>(100 + (s->SampleX[t][0] - 100) / 2), GetParam().tolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(InterpolationPolynomials, TwoPointPolynomial,
                         ::testing::Values(LineCase{"Lagrange", Lagrange, 1e-9, false},
                                           LineCase{"Newton", Newton, 1e-12, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every difference of order one and higher is exactly zero, so no rounding reaches the line.
TEST(Newton, PointsAtOneHeightGiveExactlyThatLine) {
    std::mt19937 rng(11);
    for (const int count : {2, 7, kMaxPoints}) {
        for (const int height : {0, 1, 222, 440}) {
            std::vector<TPoint> points = RandomPoints(rng, count, true);
            // Keeps the random x values and flattens y alone.
            for (TPoint& p : points) {
                p.Y = height;
            }
            auto s = MakeState(points, kNewton);
            Newton(InputsOf(*s), *s);
            for (int t = 0; t <= 100; ++t) {
                // Stops at the first wrong row; a wrong curve could otherwise report 101 rows for
                // each of the 12 pairs of count and height.
                ASSERT_TRUE(SameBits(s->SampleY[t][0], height))
                    << count << " points at " << height << ", row " << t;
            }
        }
    }
}

}  // namespace
}  // namespace telvor
