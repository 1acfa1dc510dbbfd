#pragma once

#include <cstdint>

#include "state/numeric.h"

namespace telvor {

// Whether a sample rounds into the 64-bit integer range.
bool SampleRounds(Extended value);

// Rounds a sample to the nearest integer, ties to even. A value outside the 64-bit integer
// range (or NaN) throws TelvorError("Invalid floating point operation").
std::int64_t RoundSample(Extended value);

}  // namespace telvor
