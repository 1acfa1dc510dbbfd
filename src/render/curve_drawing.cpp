#include "render/curve_drawing.h"

#include <memory>

#include "render/pixel_rounding.h"

namespace telvor {

namespace {

// The rounded curve, kept from one redraw to the next: too large for the stack, and it need not
// be allocated again every time.
CurvePixels& scratchPixels() {
    thread_local const std::unique_ptr<CurvePixels> pixels = std::make_unique<CurvePixels>();
    return *pixels;
}

// Columns are separate polylines: a gap between the end of one piece and the start of the next
// stays visible.
void drawVertexByVertex(const EditorState& s, const CurvePixels& pixels, Canvas& canvas,
                        Color colour) {
    for (int k = 0; k < pixels.columns && k <= pixels.stopColumn; ++k) {
        canvas.setBrushColor(colour);
        canvas.setPenColor(colour);
        const int vertices = pixels.verticesIn(k);
        for (int t = 0; t < vertices; ++t) {
            const PixelPoint p = pixels.vertices[k][t];
            if (t == 0) {
                canvas.curveMoveTo(p.x, p.y, s.SampleX[t][k], s.SampleY[t][k]);
            } else {
                canvas.curveLineTo(p.x, p.y, s.SampleX[t][k], s.SampleY[t][k]);
            }
        }
    }
}

}  // namespace

void DrawCurve(const EditorState& s, Canvas& canvas, Color colour) {
    CurvePixels& pixels = scratchPixels();
    RoundCurve(s, pixels);
    if (!canvas.paintCurve(pixels, colour)) {
        drawVertexByVertex(s, pixels, canvas, colour);
    }
    if (!pixels.complete()) {
        ThrowUnroundable();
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
