#include "state/fpu.h"

#include <gtest/gtest.h>
#include <cfloat>
#include <string>

#include "state/errors.h"

namespace telvor {
namespace {

volatile long double zero = 0.0L;
volatile long double one = 1.0L;
volatile long double huge = 1e300L;

std::string pendingError() {
    try {
        ThrowPendingFpuError();
    } catch (const TelvorError& error) {
        return error.what();
    }
    return "";
}

TEST(FpuErrors, BecomeTheProgramsMessages) {
    volatile double stored = 0;
    ClearFpuErrors();
    EXPECT_EQ(pendingError(), "");

    stored = static_cast<double>(zero / zero);
    EXPECT_EQ(pendingError(), "Invalid floating point operation");
    stored = static_cast<double>(one / zero);
    EXPECT_EQ(pendingError(), "Floating point division by zero");
    stored = static_cast<double>(huge * huge);  // fits extended, not a double
    EXPECT_EQ(pendingError(), "Floating point overflow");
    EXPECT_EQ(pendingError(), "");  // reported once

    stored = static_cast<double>(huge * huge);
    const long double inf = stored;
    stored = static_cast<double>(inf - inf);
    EXPECT_EQ(pendingError(), "Floating point overflow");  // the cause, not its consequence
}

TEST(FpuErrors, UnderflowAndInexactPassSilently) {
    volatile double stored = 0;
    ClearFpuErrors();
    stored = static_cast<double>(one / 3.0L);
    stored = static_cast<double>(static_cast<long double>(DBL_MIN) / 1e10L);
    (void)stored;
    EXPECT_EQ(pendingError(), "");
}

}  // namespace
}  // namespace telvor
