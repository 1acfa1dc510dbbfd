#pragma once

#include "render/canvas.h"
#include "render/teaching/basis_plot_drawing.h"
#include "render/teaching/teaching_panel.h"
#include "render/teaching/words.h"
#include "state/editor_state.h"

namespace telvor {

// The panel of a figure, right of the 649 x 441 picture and as high as it.
inline constexpr int kPanelWidth = 240;
// Where the plot lies in the panel: at its bottom, below the longest legend.
inline constexpr PanelBox kPanelPlotBox{4, kDrawingHeight - 4 - 250, kPanelWidth - 8, 250};
// The functions are sampled once for each column of the panel's plot.
inline constexpr int kPlotSamples = kPanelPlotBox.width - kPlotSideRoom + 1;

// The panel on white from the canvas's origin, a light line along its left edge: the legend at
// the top, under it why the construction at t shows nothing, and the plot at the bottom.
void DrawTeachingPanel(const TeachingPanel& panel, Canvas& canvas, const Translate& words);

}  // namespace telvor
