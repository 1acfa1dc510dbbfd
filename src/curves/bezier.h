#pragma once

#include "state/editor_state.h"

namespace telvor {

// The Bezier curve whose control polygon is Points[0..LastIndex] in index order, by de
// Casteljau's algorithm. Needs at least two points; any points will do, coincident ones too.
void Bezier(EditorState& s);

}  // namespace telvor
