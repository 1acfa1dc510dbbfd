#pragma once

#include "render/canvas.h"
#include "state/editor_state.h"

namespace telvor {

// How the point at t (Views.hundredths) of the current curve arises, as its construction shows
// it, in light colours, with the point itself as a dot: the abscissa, the piece as a band, a
// control net, the levels of an interpolation scheme, the blended points with their weights,
// handles and the tangent, basis values as bars, terms added up, in this order. Meant for the
// cleared area, under the picture, once the current construction has filled the sample table;
// draws nothing when there is no curve.
void DrawConstructionAt(const EditorState& s, Canvas& canvas);

// Whether the redraw draws a curve of the current construction from the sample table.
bool HasCurve(const EditorState& s);

}  // namespace telvor
