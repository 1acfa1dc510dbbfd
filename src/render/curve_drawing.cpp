#include "render/curve_drawing.h"

#include <memory>

#include "render/curve_pixels.h"
#include "render/pixel_rounding.h"

namespace telvor {

namespace {

// The rounded curve, kept from one redraw to the next: too large for the stack, and it need not
// be allocated again every time.
CurvePixels& scratchPixels() {
    thread_local const std::unique_ptr<CurvePixels> pixels = std::make_unique<CurvePixels>();
    return *pixels;
}

// A vertex in drawing order: column by column, row by row.
struct Vertex {
    int column;
    int row;
};

// The first vertex whose sample does not round, or (columns, 0) when every one does.
Vertex firstUnroundable(const CurvePixels& pixels, int columns) {
    Vertex first{columns, 0};
    for (int t = 0; t < kSampleRows; ++t) {
        if (pixels.firstFailing[t] < first.column) {
            first = {pixels.firstFailing[t], t};
        }
    }
    return first;
}

}  // namespace

// Columns are separate polylines: a gap between the end of one piece and the start of the next
// stays visible. The samples are rounded first, all at once; the drawing then ends where the
// rounding of a sample, x before y, failed.
void DrawCurve(const Curve& curve, Canvas& canvas, Color colour) {
    CurvePixels& pixels = scratchPixels();
    RoundCurve(curve, pixels);
    const Vertex stop = firstUnroundable(pixels, curve.SegmentCount);
    for (int k = 0; k < curve.SegmentCount; ++k) {
        canvas.setBrushColor(colour);
        canvas.setPenColor(colour);
        const int vertices = k == stop.column ? stop.row : kSampleRows;
        if (!canvas.curvePolyline(pixels.column(k), kSampleColumns, vertices)) {
            for (int t = 0; t < vertices; ++t) {
                const PixelPoint p = pixels.at(t, k);
                if (t == 0) {
                    canvas.curveMoveTo(p.x, p.y, curve.SampleX[t][k], curve.SampleY[t][k]);
                } else {
                    canvas.curveLineTo(p.x, p.y, curve.SampleX[t][k], curve.SampleY[t][k]);
                }
            }
        }
        if (k == stop.column) {
            ThrowUnroundable();
        }
    }
}

}  // namespace telvor
