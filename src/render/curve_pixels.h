#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "state/sample_table.h"

namespace telvor {

struct PixelPoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

// The samples of columns 0..SegmentCount-1 rounded to pixels, row by row in one array, and for
// each row the first column whose sample does not round (x or y), or SegmentCount. Entries from
// there on in that row are not set.
struct CurvePixels {
    // Column k's vertices lie kSampleColumns entries apart from its first on.
    PixelPoint& at(int t, int k) { return vertices[index(t, k)]; }
    const PixelPoint& at(int t, int k) const { return vertices[index(t, k)]; }
    const PixelPoint* column(int k) const { return &vertices[index(0, k)]; }

    std::array<PixelPoint, kSampleRows * kSampleColumns> vertices;
    std::array<int, kSampleRows> firstFailing;

  private:
    static std::size_t index(int t, int k) {
        return static_cast<std::size_t>(t) * kSampleColumns + static_cast<std::size_t>(k);
    }
};

// Rounds the table row by row on two threads: each row by the thread that most likely made it,
// whose cache still holds it, so that the other thread reads only the pixels.
void RoundCurve(const Curve& curve, CurvePixels& pixels);

}  // namespace telvor
