#include "render/curve_pixels.h"

#include "curves/split_rows.h"
#include "render/pixel_rounding.h"

namespace telvor {

void RoundCurve(const EditorState& s, CurvePixels& pixels) {
    const int columns = s.SegmentCount;
    SplitRows(kSampleRows, [&s, &pixels, columns](int first, int end) {
        for (int t = first; t < end; ++t) {
            int k = 0;
            while (k < columns && TryRoundSample(s.SampleX[t][k], pixels.at(t, k).x) &&
                   TryRoundSample(s.SampleY[t][k], pixels.at(t, k).y)) {
                ++k;
            }
            pixels.firstFailing[t] = k;
        }
    });
}

}  // namespace telvor
