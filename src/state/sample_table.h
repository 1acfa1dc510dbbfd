#pragma once

#include <array>

#include "state/numeric.h"

namespace telvor {

inline constexpr int kSampleRows = 101;
// The largest accepted construction: a B-spline of degree 40 over 41 points has 79 pieces.
inline constexpr int kSampleColumns = 79;

// SampleX[t][k], SampleY[t][k]: row t along piece k. Standard arrays, so that the builds with
// _GLIBCXX_ASSERTIONS check every index.
using SampleTable = std::array<std::array<Extended, kSampleColumns>, kSampleRows>;

}  // namespace telvor
