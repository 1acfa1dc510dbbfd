#pragma once

#include <vector>

#include "constructions/comparison.h"
#include "render/canvas.h"
#include "state/editor_state.h"

namespace telvor {

// The legend in the top-left corner: the current curve in blue when it is drawn, then each
// compared construction in its colour, with the word that says why when it is left out.
void DrawLegend(const EditorState& s, const std::vector<ComparedCurve>& compared, Canvas& canvas);

// Each compared curve that is drawn, in its colour: the same pixels as the blue curve of that
// construction alone.
void DrawComparedCurves(const std::vector<ComparedCurve>& compared, Canvas& canvas);

}  // namespace telvor
