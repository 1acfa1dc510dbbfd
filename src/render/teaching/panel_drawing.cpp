/*
 * Lays the panel out from the top down with a running `top`: the legend and the construction's
 * reason each push it on by the height they took, and the analysis gets the room that is left. The
 * plot has a fixed place instead, so it limits the analysis from below. A part whose optional or
 * pointer is unset takes no room.
 */
#include "render/teaching/panel_drawing.h"

#include "render/teaching/analysis_words.h"
#include "render/teaching/legend_drawing.h"
#include "render/teaching/view_colours.h"
#include "render/teaching/view_lines.h"

namespace telvor {
namespace {

constexpr int kMargin = 4;
constexpr int kLineHeight = 15;

// The analysis's lines from `top` down to `bottom`; where they do not all fit, the last line that
// fits says that more follow.
void drawAnalysis(const AnalysisPanel& analysis, Canvas& canvas, int top, int bottom,
                  const Translate& words) {
    const std::vector<std::string> lines = AnalysisLines(analysis, words);
    // The division drops a partial line: 50 pixels hold 3 lines. With less than one line's room
    // the result is 0 or negative, and the loop draws nothing.
    const int fitting = (bottom - top) / kLineHeight;
    canvas.setBrushColor(kWhite);
    for (int i = 0; i < static_cast<int>(lines.size()) && i < fitting; ++i) {
        // With 5 lines and room for 3, rows 0 and 1 show their text and row 2 the dots; with
        // exactly 3 lines, row 2 keeps its text.
        const bool cut = i + 1 == fitting && fitting < static_cast<int>(lines.size());
        canvas.textOut(2 * kMargin, top + i * kLineHeight,
                       cut ? "..." : lines[static_cast<std::size_t>(i)]);
    }
}

}  // namespace

void DrawTeachingPanel(const TeachingPanel& panel, Canvas& canvas, const Translate& words) {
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
        top += kMargin + kLineHeight;
    }
    if (panel.analysis) {
        const int bottom = panel.plot ? kPanelPlotBox.top - kMargin : kDrawingHeight - kMargin;
        drawAnalysis(*panel.analysis, canvas, top + kMargin, bottom, words);
    }
    if (panel.plot) {
        DrawBasisPlot(*panel.plot, canvas, kPanelPlotBox, words);
    }
}

}  // namespace telvor
