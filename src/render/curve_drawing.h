#pragma once

#include "render/canvas.h"
#include "state/sample_table.h"

namespace telvor {

// Draws columns 0..SegmentCount-1 of the sample table as polylines in the colour, blue unless
// told, each sample rounded to the nearest pixel and handed to the canvas with its pixel. A sample
// that cannot be rounded throws TelvorError("Invalid floating point operation") and ends the
// drawing there; what was drawn before stays.
void DrawCurve(const Curve& curve, Canvas& canvas, Color colour = kBlue);

}  // namespace telvor
