#pragma once

#include "render/canvas.h"
#include "state/editor_state.h"

namespace telvor {

// How the point at row `row` of piece `column` arises, one drawing per construction, for a
// state whose construction has filled the sample table (see DrawConstructionAt).

// De Casteljau's levels (levels_at_t.cpp).
void DrawBezierAt(const EditorState& s, Canvas& canvas, int row);
void DrawPiecewiseBezierAt(const EditorState& s, Canvas& canvas, int column, int row);
// De Boor's levels.
void DrawBSplineAt(const EditorState& s, Canvas& canvas, int column, int row);

// The blended points and their weights, the Hermite piece (splines_at_t.cpp).
void DrawCardinalAt(const EditorState& s, Canvas& canvas, int column, int row);
void DrawBetaSplineAt(const EditorState& s, Canvas& canvas, int column, int row);
void DrawC2SplineAt(const EditorState& s, Canvas& canvas, int column, int row);

// The basis values and the terms at the abscissa (interpolation_at_t.cpp).
void DrawLagrangeAt(const EditorState& s, Canvas& canvas, int row);
void DrawNewtonAt(const EditorState& s, Canvas& canvas, int row);

}  // namespace telvor
