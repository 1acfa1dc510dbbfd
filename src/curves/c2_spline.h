#pragma once

#include "state/editor_state.h"

namespace telvor {

// The natural cubic spline through Points[0..LastIndex] in index order, one piece per pair of
// neighbouring points, each piece with its own parameter 0..1. Needs at least two points; any
// points will do, coincident ones too.
void C2Spline(EditorState& s);

}  // namespace telvor
