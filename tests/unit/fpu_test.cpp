/*
 * Raises floating-point exceptions with operands read at run time and checks which message is then
 * pending, or that none is; a message that has been read must not come up again.
 */
#include "state/fpu.h"

#include <gtest/gtest.h>
#include <cfloat>
#include <string>

#include "fpu_test_support.h"
#include "state/errors.h"

namespace telvor {
namespace {

using namespace testing;

TEST(FpuErrors, BecomeTheProgramsMessages) {
    volatile double stored = 0;
    ClearFpuErrors();
    EXPECT_EQ(PendingFpuError(), "");

    // The volatile target keeps the otherwise unused results from being dropped.
    stored = static_cast<double>(zero / zero);
    EXPECT_EQ(PendingFpuError(), "Invalid floating point operation");
    stored = static_cast<double>(one / zero);
    EXPECT_EQ(PendingFpuError(), "Floating point division by zero");
    stored = static_cast<double>(huge * huge);  // fits extended, not a double
    EXPECT_EQ(PendingFpuError(), "Floating point overflow");
    EXPECT_EQ(PendingFpuError(), "");  // reported once

    stored = static_cast<double>(huge * huge);
    const long double inf = stored;
    // Subtracting infinities is an invalid operation, so two kinds of error are pending here and
    // the overflow has to win.
    stored = static_cast<double>(inf - inf);
    EXPECT_EQ(PendingFpuError(), "Floating point overflow");  // the cause, not its consequence
}

TEST(FpuErrors, UnderflowAndInexactPassSilently) {
    volatile double stored = 0;
    ClearFpuErrors();
    stored = static_cast<double>(one / 3.0L);
    // About 2.2e-318, below the smallest normal double.
    stored = static_cast<double>(static_cast<long double>(DBL_MIN) / 1e10L);
    (void)stored;
    EXPECT_EQ(PendingFpuError(), "");
}

}  // namespace
}  // namespace telvor
