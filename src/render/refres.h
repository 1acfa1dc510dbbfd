#pragma once

#include <functional>

#include "render/canvas.h"
#include "render/teaching/teaching_panel.h"
#include "state/editor_state.h"

namespace telvor {

// Sees the state once the construction has filled the sample table, or when none ran, before
// anything is drawn over the cleared area.
using ConstructionObserver = std::function<void(const EditorState&)>;

// The full redraw: clear, same-x scan, construction, then polygon, markers and curve. The
// teaching views that the state's Views turn on (see TeachingViews) only add to that picture:
// the construction at t and the compared curves go first, under it; what they show beside it
// (the legend, the plot of the blending functions) goes into `panel` when one is given. A failure
// (a field that is no number, a floating-point error) throws TelvorError and ends the redraw
// where it happened, leaving on the canvas what was drawn before; the observer is then called
// only if the construction ended well, and the panel says why the views show nothing.
void Refres(EditorState& s, Canvas& canvas, const ConstructionObserver& afterConstruction = {},
            TeachingPanel* panel = nullptr);

// The redraw's construction step alone: the current curve's samples, or none when there is no
// curve, fewer than two points or (for a function graph) two points sharing x. A failure throws
// TelvorError as the redraw's does.
void RunConstruction(EditorState& s);

// The first step of the redraw, which Reset also takes: the whole area white.
void ClearArea(const EditorState& s, Canvas& canvas);

// The numbered markers of all control points.
void VykresliBody(const EditorState& s, Canvas& canvas);

}  // namespace telvor
