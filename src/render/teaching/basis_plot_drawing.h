#pragma once

#include <string>

#include "render/canvas.h"
#include "render/teaching/panel_box.h"
#include "render/teaching/teaching_panel.h"
#include "render/teaching/words.h"

namespace telvor {

// The plot's frame takes the box but for the values' labels on its left and a margin on its
// right: a box of w pixels plots w - kPlotSideRoom + 1 parameters, one for each column.
inline constexpr int kPlotSideRoom = 38;
// The smallest box in which the plot is of use.
inline constexpr int kPlotMinWidth = 160;
inline constexpr int kPlotMinHeight = 120;
// Narrower still, where a small screen leaves no more room: its words still fit.
inline constexpr int kPlotNarrowestWidth = 130;

// The plot of the blending functions on white in the box: a title with the curve's caption and
// the range plotted, a frame whose height fits the values (from -1.5 to 2.5 at most; beyond, the
// title says "orezane"), the values 0 and 1 as lines, the lowest and highest values marked, the t
// axis marked at the knots or nodes and labelled with t at its ends, t itself while the
// construction is shown, and a key: a swatch and the number of the point (as its marker shows
// it) for each function while they are few, else the numbers under the functions' homes. Without
// functions, the word that says why.
void DrawBasisPlot(const BasisPlot& plot, Canvas& canvas, PanelBox box, const Translate& words);

// The plot's title, as DrawBasisPlot writes it: the curve's caption and the range plotted.
std::string BasisPlotTitle(const BasisPlot& plot, const Translate& words);

}  // namespace telvor
