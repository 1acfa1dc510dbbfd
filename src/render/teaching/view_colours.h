#pragma once

#include "render/canvas.h"

namespace telvor {

// The colours of the construction at t, light enough to lie under the picture.
inline constexpr Color kLightGrey{190, 190, 190};
inline constexpr Color kPieceHalo{255, 215, 140};
inline constexpr Color kPointAtT{170, 0, 140};
// Level r of n of an interpolation scheme: from green near the control points to orange near
// the point.
Color LevelColour(int level, int levels);
// The i-th of the four points that a cubic piece blends, and of their blending functions.
Color BlendColour(int i);
// The i-th of many blending functions.
Color FunctionColour(int i);

// The colour moved the given percentage of the way towards white.
Color Lighter(Color colour, int percent);

}  // namespace telvor
