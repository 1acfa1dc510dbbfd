#pragma once

#include <string>

#include "state/errors.h"
#include "state/fpu.h"

namespace telvor::testing {

// Operands the compiler cannot fold, so that each operation raises its flags at run time.
inline volatile long double zero = 0.0L;
inline volatile long double one = 1.0L;
inline volatile long double huge = 1e300L;

// The message of the floating-point error that is pending on this thread, or "".
inline std::string PendingFpuError() {
    try {
        ThrowPendingFpuError();
    } catch (const TelvorError& error) {
        return error.what();
    }
    return "";
}

}  // namespace telvor::testing
