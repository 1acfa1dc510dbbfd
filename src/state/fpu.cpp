/*
 * Reports floating-point errors after the fact: operations only raise status flags, which stay set
 * until cleared, and ThrowPendingFpuError turns them into an exception. Flags left from earlier
 * work would be blamed on the next calculation unless ClearFpuErrors runs first.
 */
#include "state/fpu.h"

#include <fpu_control.h>

#include <cfenv>

#include "state/errors.h"

namespace telvor {

void ClearFpuErrors() {
    std::feclearexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
}

void InitFpu() {
    fpu_control_t mode = _FPU_DEFAULT;  // extended precision, to nearest, traps masked
    _FPU_SETCW(mode);
    std::fesetround(FE_TONEAREST);
    ClearFpuErrors();
}

void ThrowPendingFpuError() {
    const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    if (raised == 0) {
        return;
    }
    // Cleared before throwing, so that the next check does not report the same error again;
    // `raised` keeps the flags for the tests below.
    ClearFpuErrors();
    if (raised & FE_OVERFLOW) {
        throw TelvorError(ErrorCode::Overflow);
    }
    if (raised & FE_DIVBYZERO) {
        throw TelvorError(ErrorCode::DivisionByZero);
    }
    throw TelvorError(ErrorCode::InvalidOperation);
}

}  // namespace telvor
