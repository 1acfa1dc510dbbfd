#pragma once

#include <algorithm>

#include "state/editor_state.h"
#include "state/parameters.h"
#include "state/sample_table.h"

namespace telvor {

// What a construction reads: the control points, the bounds of the drawing area across which a
// function graph runs, and the parameter fields, each read once. A construction never changes
// them; it writes only the Curve it is given.
struct ConstructionInputs {
    const PointSlots& Points;
    int LastIndex;  // the last control point; at least 1 when a construction runs
    int MinX;
    int MaxX;
    Parameters Fields;
};

ConstructionInputs InputsOf(const EditorState& s);

inline int PointCount(const ConstructionInputs& in) {
    return in.LastIndex + 1;
}

// Entry j of the control polygon lengthened at both ends by copies of its end points: the first
// point for every j below 0, the last for every j beyond LastIndex.
inline TPoint EndCopied(const ConstructionInputs& in, int j) {
    return in.Points[std::clamp(j, 0, in.LastIndex)];
}

}  // namespace telvor
