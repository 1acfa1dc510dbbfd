#pragma once

#include "render/canvas.h"
#include "state/editor_state.h"

namespace telvor {

// How the point at t (Views.hundredths) of the current curve arises, in light colours, with the
// point itself as a dot: the de Casteljau levels (Bezier, and the piece of the piecewise Bezier
// curve with the control net of all pieces), the de Boor levels and the knot span (B-spline),
// the four blended points and their weights (cardinal and Beta-spline), the piece's end
// derivatives and the tangent (C2 spline), the basis values or the terms at the abscissa of t
// (Lagrange, Newton). Meant for the cleared area, under the picture, once the current
// construction has filled the sample table; draws nothing when there is no curve.
void DrawConstructionAt(const EditorState& s, Canvas& canvas);

// Whether the redraw draws a curve of the current construction from the sample table.
bool HasCurve(const EditorState& s);

}  // namespace telvor
