#pragma once

#include <cstdint>
#include <cstring>

#include "state/numeric.h"

namespace telvor {

// Rounds a sample to the nearest integer, ties to even. A value outside the 64-bit integer
// range (or NaN) throws TelvorError("Invalid floating point operation").
//
// The plain form: the range check of SampleRounds, then llrint in the current rounding mode.
std::int64_t RoundSamplePlain(Extended value);

// The plain form without the throw, and the throw, for the fast form below.
bool TryRoundSamplePlain(Extended value, std::int64_t& rounded);
[[noreturn]] void ThrowUnroundable();

// The same rounding without the throw: false for a value that RoundSamplePlain refuses, else
// true with the integer in `rounded`. The value is read from its bits without a library call: a
// sign bit, a 15-bit biased exponent and a 64-bit significand whose top bit is the integer bit.
// Values that this form leaves alone (zero, denormals, unnormals, the 64-bit limits, infinities,
// NaN) take the plain form.
inline bool TryRoundSample(const Extended& value, std::int64_t& rounded) {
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
        return TryRoundSamplePlain(value, rounded);
    }
    if (exponent < -1) {
        rounded = 0;  // below one half
        return true;
    }
    // The integer part, and the fraction bits with the half bit on top. From one half up both
    // shifts stay below 64.
    const std::uint64_t whole = significand >> (62 - exponent) >> 1;
    const std::uint64_t fraction = significand << (exponent + 1);
    // Up above one half, and at exactly one half up to an even result.
    const std::uint64_t magnitude = whole + (fraction >= kTopBit + (~whole & 1) ? 1 : 0);
    if (magnitude == kTopBit) {
        return TryRoundSamplePlain(value, rounded);  // 2^63: in range only as -2^63
    }
    const auto positive = static_cast<std::int64_t>(magnitude);
    rounded = (signAndExponent & 0x8000) ? -positive : positive;
    return true;
}

// RoundSamplePlain's result, by TryRoundSample.
inline std::int64_t RoundSample(const Extended& value) {
    std::int64_t rounded;
    if (!TryRoundSample(value, rounded)) {
        ThrowUnroundable();
    }
    return rounded;
}

}  // namespace telvor
