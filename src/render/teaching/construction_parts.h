#pragma once

#include <optional>
#include <vector>

#include "constructions/construction_at.h"
#include "render/canvas.h"
#include "state/editor_state.h"

namespace telvor {

// The parts of the construction at t, each drawn as the construction hands it over, in the
// views' colours (see DrawConstruction for their order).

// The vertical line across the area at the abscissa x.
void DrawAbscissa(const EditorState& s, Canvas& canvas, double x);

// The piece that holds t, as a light band five pixels wide under its blue polyline, edged on both
// sides, with its two ends marked.
void DrawPieceBand(const EditorState& s, Canvas& canvas, int column);

// A control net in grey, with its computed points marked.
void DrawNet(Canvas& canvas, const Polyline& net, const std::vector<PlanePoint>& computed);

// Levels from `first` on, each a polyline with its points marked: level r of an n-level scheme
// has n - r segments. The last level, the point, is left to DrawPointAtT.
void DrawLevels(Canvas& canvas, const std::vector<Polyline>& levels, std::size_t first);

// Spokes from the point to the points it blends, each labelled with its weight; a point that the
// piece takes more than once gets the sum of its weights.
void DrawSpokes(const EditorState& s, Canvas& canvas, const std::vector<Spoke>& spokes,
                PlanePoint point);

// The handles, each a line with a dot at its end, and the tangent.
void DrawHandles(Canvas& canvas, const std::vector<Stroke>& handles,
                 const std::optional<Stroke>& tangent);

// The basis values as bars over their nodes, standing on a line near the bottom edge, one unit as
// tall as 40 pixels.
void DrawBars(const EditorState& s, Canvas& canvas, const std::vector<Bar>& bars);

// The terms added up along the vertical line at the abscissa x, each a step from the sum before
// it to the sum after it, with a tick at every sum.
void DrawTerms(Canvas& canvas, double x, const std::vector<Extended>& terms);

// The point at t: a purple dot.
void DrawPointAtT(Canvas& canvas, PlanePoint point);

}  // namespace telvor
