#include "render/curve_pixels.h"

#include "curves/split_rows.h"
#include "render/pixel_rounding.h"

namespace telvor {

void RoundCurve(const EditorState& s, CurvePixels& pixels) {
    const int columns = s.SegmentCount;
    // Each column's first row that does not round, or kSampleRows.
    std::array<int, kSampleColumns> firstFailing;
    SplitRows(columns, [&s, &pixels, &firstFailing](int first, int end) {
        for (int k = first; k < end; ++k) {
            int t = 0;
            while (t < kSampleRows && TryRoundSample(s.SampleX[t][k], pixels.vertices[k][t].x) &&
                   TryRoundSample(s.SampleY[t][k], pixels.vertices[k][t].y)) {
                ++t;
            }
            firstFailing[k] = t;
        }
    });
    pixels.columns = columns;
    pixels.stopColumn = 0;
    while (pixels.stopColumn < columns && firstFailing[pixels.stopColumn] == kSampleRows) {
        ++pixels.stopColumn;
    }
    pixels.stopRow = pixels.stopColumn < columns ? firstFailing[pixels.stopColumn] : 0;
}

}  // namespace telvor
