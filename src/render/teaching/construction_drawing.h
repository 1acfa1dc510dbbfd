#pragma once

#include <optional>

#include "constructions/construction_at.h"
#include "render/canvas.h"
#include "state/editor_state.h"

namespace telvor {

// How the point at t (Views.hundredths) of the current curve arises, as its construction hands
// it over, or the word that says why there is none to show.
struct PointConstruction {
    std::optional<ConstructionAtT> parts;
    int column = 0;  // the piece that holds t
    const char* reason = nullptr;
};

// Made once the current construction has filled the sample table.
PointConstruction ConstructPointAtT(const EditorState& s);

// The construction's parts in the views' colours, with the point itself as a dot: the abscissa, the
// piece as a band, a control net, the levels of an interpolation scheme, the blended points with
// their weights, handles and the tangent, basis values as bars, terms added up, in this order.
// Meant for the cleared area, under the picture; draws nothing when there are no parts.
void DrawConstruction(const EditorState& s, const PointConstruction& construction, Canvas& canvas);

// Why the redraw, which ran to its end, draws no curve of the current construction: no curve
// chosen, too few points, two points sharing x for a function graph; nullptr when it draws one
// (HasCurve).
const char* WhyNoCurve(const EditorState& s);

}  // namespace telvor
