#pragma once

#include <cstdint>
#include <cstring>

#include "state/numeric.h"

namespace telvor {

// Whether a sample rounds into the 64-bit integer range.
bool SampleRounds(Extended value);

// Rounds a sample to the nearest integer, ties to even. A value outside the 64-bit integer
// range (or NaN) throws TelvorError("Invalid floating point operation").
//
// The plain form: a range check, then llrint in the current rounding mode.
std::int64_t RoundSamplePlain(Extended value);

// The same result, read from the bits of the 80-bit value without a library call: a sign bit,
// a 15-bit biased exponent and a 64-bit significand whose top bit is the integer bit. Values
// that this form leaves alone (zero, denormals, unnormals, the 64-bit limits, infinities, NaN)
// take the plain form.
inline std::int64_t RoundSample(const Extended& value) {
    constexpr int kExponentBias = 16383;
    constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, &value, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&value) + sizeof significand,
                sizeof signAndExponent);
    const int exponent = (signAndExponent & 0x7FFF) - kExponentBias;
    // |value| lies in [2^exponent, 2^(exponent + 1)).
    if ((significand & kTopBit) == 0 || exponent > 62) {
        return RoundSamplePlain(value);
    }
    if (exponent < -1) {
        return 0;  // below one half
    }
    // The integer part, and the fraction bits with the half bit on top. From one half up both
    // shifts stay below 64.
    const std::uint64_t whole = significand >> (62 - exponent) >> 1;
    const std::uint64_t fraction = significand << (exponent + 1);
    // Up above one half, and at exactly one half up to an even result.
    const std::uint64_t magnitude = whole + (fraction >= kTopBit + (~whole & 1) ? 1 : 0);
    if (magnitude == kTopBit) {
        return RoundSamplePlain(value);  // 2^63: in range only as -2^63
    }
    const auto rounded = static_cast<std::int64_t>(magnitude);
    return (signAndExponent & 0x8000) ? -rounded : rounded;
}

}  // namespace telvor
