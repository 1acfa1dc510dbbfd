#include "render/pixel_rounding.h"

#include <cmath>

#include "state/errors.h"
#include "state/sample_table.h"

namespace telvor {

std::int64_t RoundSamplePlain(Extended value) {
    std::int64_t rounded;
    if (!TryRoundSamplePlain(value, rounded)) {
        ThrowUnroundable();
    }
    return rounded;
}

bool TryRoundSamplePlain(Extended value, std::int64_t& rounded) {
    if (!SampleRounds(value)) {
        return false;
    }
    // The current rounding mode is to nearest, ties to even. llrint is one integer store;
    // nearbyint would save and restore the whole floating-point environment for every sample.
    rounded = std::llrint(value);
    return true;
}

void ThrowUnroundable() {
    throw TelvorError(ErrorCode::InvalidOperation);
}

}  // namespace telvor
