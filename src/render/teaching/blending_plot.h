#pragma once

#include "render/canvas.h"
#include "state/editor_state.h"

namespace telvor {

// The blending functions of the current construction, plotted in a framed box in the
// bottom-right corner of the area: the values 0 and 1 as light lines, the functions clipped to
// the box, and, when the construction at t is shown, t as a vertical line. Nothing when the
// current construction has no curve to show.
void DrawBlendingPlot(const EditorState& s, Canvas& canvas);

}  // namespace telvor
