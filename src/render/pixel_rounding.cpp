#include "render/pixel_rounding.h"

#include <cmath>

#include "state/errors.h"

namespace telvor {

std::int64_t RoundSample(Extended value) {
    // Rounded first, so that 2^63 - 0.5, which rounds to the even 2^63, is out of range too.
    const Extended rounded = std::nearbyint(value);
    constexpr Extended kLimit = 9223372036854775808.0L;
    if (!(rounded >= -kLimit && rounded < kLimit)) {
        throw TelvorError(kInvalidOperation);
    }
    return static_cast<std::int64_t>(rounded);
}

}  // namespace telvor
