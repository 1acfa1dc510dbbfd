#pragma once

#include "render/canvas.h"
#include "render/teaching/analysis_views.h"
#include "state/editor_state.h"

namespace telvor {

// The analysis views in the picture, meant for the cleared area under the plain picture: the
// curvature comb (its teeth and the line through their tips), the osculating circle at t with
// the unit tangent and normal, and a mark at every joint whose shape tells its continuity:
// a disc for C2, a square for C1, a diamond for C0, a cross at both ends of a gap and a ring
// where the tangent vanishes.
void DrawAnalysisViews(const EditorState& s, const AnalysisViews& analysis, Canvas& canvas);

// How many pixels the tangent and the normal at t reach from the point.
inline constexpr Extended kUnitLength = 40;
// The osculating circle is drawn up to this radius; a larger one is the tangent within a pixel.
inline constexpr Extended kLargestRadius = 1e7L;

}  // namespace telvor
