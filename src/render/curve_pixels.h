#pragma once

#include <array>
#include <cstdint>

#include "state/editor_state.h"

namespace telvor {

struct PixelPoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

// The samples of columns 0..SegmentCount-1 rounded to pixels: vertices[t][k] for row t of column
// k, and for each row the first column whose sample does not round (x or y), or SegmentCount.
// Entries from there on in that row are not set.
struct CurvePixels {
    std::array<std::array<PixelPoint, kSampleColumns>, kSampleRows> vertices;
    std::array<int, kSampleRows> firstFailing;
};

// Rounds the table row by row on two threads: each row by the thread that most likely made it,
// whose cache still holds it, so that the other thread reads only the pixels.
void RoundCurve(const EditorState& s, CurvePixels& pixels);

}  // namespace telvor
