#pragma once

#include "render/canvas.h"
#include "state/editor_state.h"

namespace telvor {

// The full redraw: clear, same-x scan, construction, then polygon, markers and curve. A failure
// (a field that is no number, a floating-point error) throws TelvorError and ends the redraw
// where it happened, leaving on the canvas what was drawn before.
void Refres(EditorState& s, Canvas& canvas);

// The steps of the redraw, for callers that need to look between them.
void ClearArea(const EditorState& s, Canvas& canvas);
void ScanSameX(EditorState& s);
void RunConstruction(EditorState& s);
void DrawScene(const EditorState& s, Canvas& canvas);

// The numbered markers of all control points.
void VykresliBody(const EditorState& s, Canvas& canvas);

}  // namespace telvor
