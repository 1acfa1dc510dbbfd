/*
 * Runs the Lagrange construction on small point sets and checks properties of the resulting curve
 * in the first sample column, rather than stored values.
 */
#include "constructions/lagrange.h"

#include <gtest/gtest.h>

#include "constructions/catalog.h"
#include "test_support.h"

namespace telvor {
namespace {

using testing::MakeState;
using testing::RandomPoints;

TEST(Lagrange, PointsAtOneHeightGiveThatLine) {
    std::mt19937 rng(7);
    std::vector<TPoint> points = RandomPoints(rng, 12, true);
    for (TPoint& p : points) {
        p.Y = 222;
    }
    // The basis weights sum to 1, so equal heights must give 222 everywhere; twelve points amplify
    // rounding, hence the wide tolerance.
    auto s = MakeState(points, kLagrange);
    Lagrange(InputsOf(*s), *s);
    for (int t = 0; t <= 100; ++t) {
        EXPECT_NEAR(static_cast<double>(s->SampleY[t][0]), 222.0, 1e-3);
    }
}

// Samples are compared row by row, so a row must also stand for the same x in both states,
// although one list starts at its largest x.
TEST(Lagrange, OrderOfThePointsDoesNotChangeThePolynomial) {
    auto forward = MakeState({{120, 300}, {330, 90}, {560, 260}}, kLagrange);
    auto backward = MakeState({{560, 260}, {120, 300}, {330, 90}}, kLagrange);
    Lagrange(InputsOf(*forward), *forward);
    Lagrange(InputsOf(*backward), *backward);
    for (int t = 0; t <= 100; ++t) {
        EXPECT_NEAR(static_cast<double>(forward->SampleY[t][0]),
                    static_cast<double>(backward->SampleY[t][0]), 1e-9);
    }
}

}  // namespace
}  // namespace telvor
