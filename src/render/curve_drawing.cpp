#include "render/curve_drawing.h"

#include "render/pixel_rounding.h"

namespace telvor {

// Columns are separate polylines: a gap between the end of one piece and the start of the next
// stays visible.
void DrawCurve(const EditorState& s, Canvas& canvas, Color colour) {
    for (int k = 0; k < s.SegmentCount; ++k) {
        canvas.setBrushColor(colour);
        canvas.setPenColor(colour);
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

bool CurveFitsPixels(const EditorState& s) {
    for (int k = 0; k < s.SegmentCount; ++k) {
        for (int t = 0; t < kSampleRows; ++t) {
            if (!SampleRounds(s.SampleX[t][k]) || !SampleRounds(s.SampleY[t][k])) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace telvor
