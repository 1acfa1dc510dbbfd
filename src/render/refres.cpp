#include "render/refres.h"

#include "curves/curve_catalog.h"
#include "render/pixel_rounding.h"
#include "state/fpu.h"

namespace telvor {
namespace {

bool isInterpolationPolynomial(int curveType) {
    return curveType == 1 || curveType == 2;
}

void drawPolygon(const EditorState& s, Canvas& canvas) {
    canvas.setBrushColor(kRed);
    canvas.setPenColor(kRed);
    canvas.moveTo(s.Points[0].X, s.Points[0].Y);
    for (int i = 0; i <= s.LastIndex; ++i) {
        canvas.lineTo(s.Points[i].X, s.Points[i].Y);
    }
}

// Columns are separate polylines: a gap between the end of one piece and the start of the next
// stays visible.
void drawCurve(const EditorState& s, Canvas& canvas) {
    for (int k = 0; k < s.SegmentCount; ++k) {
        canvas.setBrushColor(kBlue);
        canvas.setPenColor(kBlue);
        for (int t = 0; t < kSampleRows; ++t) {
            // x before y: a failing rounding ends the redraw exactly there.
            const std::int64_t x = RoundSample(s.SampleX[t][k]);
            const std::int64_t y = RoundSample(s.SampleY[t][k]);
            if (t == 0) {
                canvas.moveTo(x, y);
            } else {
                canvas.lineTo(x, y);
            }
        }
    }
}

}  // namespace

void ClearArea(const EditorState& s, Canvas& canvas) {
    canvas.beginRedraw();
    canvas.setBrushColor(kWhite);
    canvas.setPenColor(kWhite);
    canvas.rectangle(s.MinX, s.MinY, s.MaxX, s.MaxY);
}

void ScanSameX(EditorState& s) {
    s.ClashFlag = 0;
    for (int i = 0; i <= s.LastIndex; ++i) {
        for (int j = i + 1; j <= s.LastIndex; ++j) {
            if (s.Points[i].X == s.Points[j].X) {
                s.ClashFlag = 1;
            }
        }
    }
}

void RunConstruction(EditorState& s) {
    const CurveKind* kind = FindCurve(s.CurveType);
    if (s.LastIndex < 1 || kind == nullptr) {
        return;
    }
    if (isInterpolationPolynomial(s.CurveType) && s.ClashFlag) {
        s.SegmentCount = 0;
        return;
    }
    clearFpuErrors();
    kind->build(s);
    throwPendingFpuError();
}

void DrawScene(const EditorState& s, Canvas& canvas) {
    if (s.LomCiara && s.LastIndex >= 0) {
        drawPolygon(s, canvas);
    }
    if (s.Riad) {
        VykresliBody(s, canvas);
    }
    if (s.CurveType >= 1 && s.LastIndex >= 1 && s.SegmentCount >= 1) {
        drawCurve(s, canvas);
    }
}

void VykresliBody(const EditorState& s, Canvas& canvas) {
    for (int i = 0; i <= s.LastIndex; ++i) {
        const TPoint p = s.Points[i];
        canvas.setBrushColor(kOlive);
        canvas.setPenColor(kOlive);
        canvas.ellipse(p.X - 2, p.Y - 2, p.X + 2, p.Y + 2);
        canvas.setBrushColor(kWhite);
        canvas.setPenColor(kBlack);
        canvas.textOut(p.X + 3, p.Y + 3, std::to_string(i));
    }
}

void Refres(EditorState& s, Canvas& canvas) {
    ClearArea(s, canvas);
    ScanSameX(s);
    RunConstruction(s);
    DrawScene(s, canvas);
}

}  // namespace telvor
