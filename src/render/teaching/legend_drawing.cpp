/*
 * Draws the legend's rows at a fixed pitch. Its height is computed separately, so that a caller
 * can size the box first and place whatever follows beneath it.
 */
#include "render/teaching/legend_drawing.h"

#include <string>

#include "render/teaching/view_lines.h"

namespace telvor {
namespace {

constexpr int kLineHeight = 15;
constexpr int kMargin = 4;
constexpr int kSwatchWidth = 14;

}  // namespace

// Three lines take 2 * 4 + 3 * 15 = 53 pixels; an empty legend still takes its two margins, 8.
int LegendHeight(std::size_t lines) {
    return 2 * kMargin + static_cast<int>(lines) * kLineHeight;
}

void DrawLegend(const std::vector<LegendEntry>& legend, Canvas& canvas, PanelBox box,
                const Translate& words) {
    UseColour(canvas, kWhite);
    canvas.rectangle(box.left, box.top, box.right(), box.bottom());
    int top = box.top + kMargin;
    for (const LegendEntry& entry : legend) {
        UseColour(canvas, entry.colour);
        canvas.rectangle(box.left + kMargin, top + 5, box.left + kMargin + kSwatchWidth, top + 9);
        std::string text = words(kCurvesContext, entry.caption);
        if (entry.reason != nullptr) {
            text += ": " + words(kViewsContext, entry.reason);
        }
        // The brush still holds the swatch's colour here, so it goes back to white before the
        // text.
        canvas.setBrushColor(kWhite);
        canvas.textOut(box.left + kMargin + kSwatchWidth + 4, top, text);
        top += kLineHeight;
    }
}

}  // namespace telvor
