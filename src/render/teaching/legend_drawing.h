#pragma once

#include <vector>

#include "render/canvas.h"
#include "render/teaching/panel_box.h"
#include "render/teaching/teaching_panel.h"
#include "render/teaching/words.h"

namespace telvor {

// The height of a legend of so many lines.
int LegendHeight(std::size_t lines);

// The legend on white in the box, one line each from the top: a swatch of the curve's colour and
// its caption, followed by the word that says why it is not drawn.
void DrawLegend(const std::vector<LegendEntry>& legend, Canvas& canvas, PanelBox box,
                const Translate& words);

}  // namespace telvor
