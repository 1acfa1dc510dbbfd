#pragma once

#include <vector>

#include "constructions/comparison.h"
#include "render/canvas.h"

namespace telvor {

// Each compared curve that is drawn, in its colour: the same pixels as the blue curve of that
// construction alone.
void DrawComparedCurves(const std::vector<ComparedCurve>& compared, Canvas& canvas);

}  // namespace telvor
