#include "render/teaching/compare_drawing.h"

#include <string>

#include "render/curve_drawing.h"
#include "render/teaching/construction_drawing.h"
#include "render/teaching/view_colours.h"

namespace telvor {
namespace {

constexpr int kLineHeight = 15;
constexpr int kMargin = 4;
constexpr int kSwatchWidth = 14;

void drawEntry(const EditorState& s, Canvas& canvas, int line, Color colour,
               const std::string& text) {
    const int top = s.MinY + kMargin + line * kLineHeight;
    canvas.setBrushColor(colour);
    canvas.setPenColor(colour);
    canvas.rectangle(s.MinX + kMargin, top + 5, s.MinX + kMargin + kSwatchWidth, top + 9);
    canvas.setBrushColor(kWhite);
    canvas.textOut(s.MinX + kMargin + kSwatchWidth + 4, top, text);
}

}  // namespace

void DrawLegend(const EditorState& s, const std::vector<ComparedCurve>& compared, Canvas& canvas) {
    if (compared.empty()) {
        return;
    }
    int line = 0;
    if (HasCurve(s)) {
        drawEntry(s, canvas, line++, kBlue, FindCurve(s.CurveType)->caption);
    }
    for (const ComparedCurve& curve : compared) {
        std::string text = curve.kind->caption;
        if (curve.leftOutBecause != nullptr) {
            text += std::string(": ") + curve.leftOutBecause;
        }
        drawEntry(s, canvas, line++, curve.kind->colour, text);
    }
}

void DrawComparedCurves(const std::vector<ComparedCurve>& compared, Canvas& canvas) {
    for (const ComparedCurve& curve : compared) {
        if (curve.curve != nullptr) {
            DrawCurve(*curve.curve, canvas, curve.kind->colour);
        }
    }
}

}  // namespace telvor
