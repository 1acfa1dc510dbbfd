#pragma once

#include <array>

#include "state/numeric.h"

namespace telvor {

// A piece is sampled at rows t = 0..kLastRow, t / kLastRow of the way along it: a row is a
// hundredth of a piece.
inline constexpr int kLastRow = 100;
inline constexpr int kSampleRows = kLastRow + 1;
// The largest accepted construction: a B-spline of degree 40 over 41 points has 79 pieces.
inline constexpr int kSampleColumns = 79;

// SampleX[t][k], SampleY[t][k]: row t along piece k. Standard arrays, so that the builds with
// _GLIBCXX_ASSERTIONS check every index.
using SampleTable = std::array<std::array<Extended, kSampleColumns>, kSampleRows>;

// What a construction produces: columns 0..SegmentCount-1 of the sample table, 101 rows each.
// Columns at and above SegmentCount may hold samples of an earlier run; they are never drawn.
struct Curve {
    int SegmentCount = 0;  // columns of the sample table to draw; none when 0 or less
    SampleTable SampleX{};
    SampleTable SampleY{};
};

// Whether a sample rounds to a pixel: into the 64-bit integer range.
bool SampleRounds(Extended value);

// Whether every sample of columns 0..SegmentCount-1 rounds to a pixel, so that the whole curve
// can be drawn.
bool CurveFitsPixels(const Curve& curve);

}  // namespace telvor
