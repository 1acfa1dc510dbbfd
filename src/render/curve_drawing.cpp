#include "render/curve_drawing.h"

#include "render/pixel_rounding.h"

namespace telvor {

// Columns are separate polylines: a gap between the end of one piece and the start of the next
// stays visible.
void DrawCurve(const EditorState& s, Canvas& canvas) {
    for (int k = 0; k < s.SegmentCount; ++k) {
        canvas.setBrushColor(kBlue);
        canvas.setPenColor(kBlue);
        for (int t = 0; t < kSampleRows; ++t) {
            // x before y: a failing rounding ends the redraw exactly there.
            const std::int64_t x = RoundSample(s.SampleX[t][k]);
            const std::int64_t y = RoundSample(s.SampleY[t][k]);
            if (t == 0) {
                canvas.curveMoveTo(x, y, s.SampleX[t][k], s.SampleY[t][k]);
            } else {
                canvas.curveLineTo(x, y, s.SampleX[t][k], s.SampleY[t][k]);
            }
        }
    }
}

}  // namespace telvor
