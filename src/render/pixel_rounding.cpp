#include "render/pixel_rounding.h"

#include <cmath>

#include "state/errors.h"

namespace telvor {

// The values that round into the 64-bit range: from -2^63 up to, but not including,
// 2^63 - 0.5, which rounds to the even 2^63. NaN fails both tests.
bool SampleRounds(Extended value) {
    constexpr Extended kLimit = 9223372036854775808.0L;
    return value >= -kLimit && value < kLimit - 0.5L;
}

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
    throw TelvorError(kInvalidOperation);
}

}  // namespace telvor
