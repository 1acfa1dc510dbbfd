#pragma once

#include "render/canvas.h"
#include "state/editor_state.h"

namespace telvor {

// Draws columns 0..SegmentCount-1 of the sample table as polylines in the colour, blue unless
// told, each sample rounded to the nearest pixel and handed to the canvas with its pixel. A sample
// that cannot be rounded throws TelvorError("Invalid floating point operation") and ends the
// drawing there; what was drawn before stays.
void DrawCurve(const EditorState& s, Canvas& canvas, Color colour = kBlue);

// Whether every sample of columns 0..SegmentCount-1 rounds to a pixel, so that DrawCurve draws
// the whole curve.
bool CurveFitsPixels(const EditorState& s);

}  // namespace telvor
