#include "render/teaching/panel_drawing.h"

#include "render/teaching/legend_drawing.h"
#include "render/teaching/view_colours.h"
#include "render/teaching/view_lines.h"

namespace telvor {

void DrawTeachingPanel(const TeachingPanel& panel, Canvas& canvas, const Translate& words) {
    constexpr int kMargin = 4;
    canvas.beginRedraw();
    UseColour(canvas, kWhite);
    canvas.rectangle(0, 0, kPanelWidth, kDrawingHeight);
    UseColour(canvas, kLightGrey);
    canvas.moveTo(0, 0);
    canvas.lineTo(0, kDrawingHeight);
    int top = kMargin;
    if (panel.legend) {
        const int height = LegendHeight(panel.legend->size());
        DrawLegend(*panel.legend, canvas, {kMargin, top, kPanelWidth - 2 * kMargin, height}, words);
        top += height;
    }
    if (panel.constructionReason != nullptr) {
        canvas.setBrushColor(kWhite);
        canvas.textOut(2 * kMargin, top + kMargin,
                       words(kViewsContext, TELVOR_TRANSLATE_NOOP("Views", "Konstrukcia")) + ": " +
                           words(kViewsContext, panel.constructionReason));
    }
    if (panel.plot) {
        DrawBasisPlot(*panel.plot, canvas, kPanelPlotBox, words);
    }
}

}  // namespace telvor
