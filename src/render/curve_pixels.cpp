/*
 * Rounds each row of samples up to its first failure; a row writes only its own entries, so the
 * ranges can run side by side.
 */
#include "render/curve_pixels.h"

#include "parallel/split_rows.h"
#include "render/pixel_rounding.h"

namespace telvor {

void RoundCurve(const Curve& curve, CurvePixels& pixels) {
    const int columns = curve.SegmentCount;
    SplitRows(kSampleRows, [&curve, &pixels, columns](int first, int end) {
        for (int t = first; t < end; ++t) {
            int k = 0;
            // A failing y leaves that entry's x already written.
            while (k < columns && TryRoundSample(curve.SampleX[t][k], pixels.at(t, k).x) &&
                   TryRoundSample(curve.SampleY[t][k], pixels.at(t, k).y)) {
                ++k;
            }
            pixels.firstFailing[t] = k;
        }
    });
}

}  // namespace telvor
