#pragma once

#include "render/canvas.h"

namespace telvor {

// The colours of the views. Every line and dot has a contrast of at least 3:1 on white and lies
// apart from the picture's blue, red, olive and black; only fills (the piece's band) are lighter,
// and they have edges of their own.

// Guides: the abscissa, a control net, the ends of a piece, the plot's frame and axes.
inline constexpr Color kLightGrey{128, 128, 128};
// The plot's lines at the values 0 and 1, a little lighter than its frame.
inline constexpr Color kValueLine{145, 145, 145};
// The piece that holds t: a light band with darker edges.
inline constexpr Color kPieceHalo{255, 215, 140};
inline constexpr Color kPieceEdge{160, 105, 30};
inline constexpr Color kPointAtT{170, 0, 140};
// Level r of n of an interpolation scheme: from green near the control points to rose near the
// point, by way of greys rather than the markers' olive.
Color LevelColour(int level, int levels);
// The i-th of the four points that a cubic piece blends, and of their blending functions.
Color BlendColour(int i);
// The i-th of many blending functions: ten colours, each apart from the others.
Color FunctionColour(int i);
inline constexpr int kFunctionColours = 10;

// The colour moved the given percentage of the way towards white.
Color Lighter(Color colour, int percent);

}  // namespace telvor
