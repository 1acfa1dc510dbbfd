#pragma once

#include "state/editor_state.h"

namespace telvor {

// The interpolation polynomial of Points[0..LastIndex] in Newton's form, as y = p(x) across the
// width. Needs at least two points, no two sharing x.
void Newton(EditorState& s);

}  // namespace telvor
