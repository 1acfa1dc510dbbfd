#pragma once

#include <array>
#include <cstdint>

#include "state/editor_state.h"

namespace telvor {

struct PixelPoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

// The curve's samples rounded to pixels, column by column: vertices[k][t] is row t of column k,
// so that each column's polyline lies in one run of memory. Drawing goes column by column, row
// by row, and stops before the first sample that does not round: at row stopRow of column
// stopColumn, or (columns, 0) when every sample rounds.
struct CurvePixels {
    std::array<std::array<PixelPoint, kSampleRows>, kSampleColumns> vertices;
    int columns = 0;
    int stopColumn = 0;
    int stopRow = 0;

    // How many of column k's vertices are drawn.
    int verticesIn(int k) const {
        return k < stopColumn ? kSampleRows : k == stopColumn ? stopRow : 0;
    }
    bool complete() const { return stopColumn == columns; }
    // The last vertex that is drawn, where the pen stays; null when none is.
    const PixelPoint* lastDrawn() const {
        for (int k = stopColumn < columns ? stopColumn : columns - 1; k >= 0; --k) {
            if (verticesIn(k) > 0) {
                return &vertices[k][verticesIn(k) - 1];
            }
        }
        return nullptr;
    }
};

// Rounds columns 0..SegmentCount-1 of the sample table, x before y, each column on whichever of
// the two threads claims it; nothing is thrown.
void RoundCurve(const EditorState& s, CurvePixels& pixels);

}  // namespace telvor
