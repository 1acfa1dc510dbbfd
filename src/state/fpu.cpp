#include "state/fpu.h"

#include <cfenv>

#include "state/errors.h"

namespace telvor {

void clearFpuErrors() {
    std::feclearexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
}

void throwPendingFpuError() {
    const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    if (raised == 0) {
        return;
    }
    clearFpuErrors();
    if (raised & FE_OVERFLOW) {
        throw TelvorError(kOverflow);
    }
    if (raised & FE_DIVBYZERO) {
        throw TelvorError(kDivisionByZero);
    }
    throw TelvorError(kInvalidOperation);
}

}  // namespace telvor
