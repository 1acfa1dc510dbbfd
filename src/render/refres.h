#pragma once

#include <functional>

#include "render/canvas.h"
#include "state/editor_state.h"

namespace telvor {

// Sees the state once the construction has filled the sample table, or when none ran, before
// anything is drawn over the cleared area.
using ConstructionObserver = std::function<void(const EditorState&)>;

// The full redraw: clear, same-x scan, construction, then polygon, markers and curve, and the
// teaching views that the state's Views turn on (see TeachingViews) around them. A failure
// (a field that is no number, a floating-point error) throws TelvorError and ends the redraw
// where it happened, leaving on the canvas what was drawn before; the observer is then called
// only if the construction ended well.
void Refres(EditorState& s, Canvas& canvas, const ConstructionObserver& afterConstruction = {});

// The first step of the redraw, which Reset also takes: the whole area white.
void ClearArea(const EditorState& s, Canvas& canvas);

// The numbered markers of all control points.
void VykresliBody(const EditorState& s, Canvas& canvas);

}  // namespace telvor
