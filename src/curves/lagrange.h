#pragma once

#include "state/editor_state.h"

namespace telvor {

// The Lagrange interpolation polynomial of Points[0..LastIndex] as y = p(x) across the width.
// Needs at least two points, no two sharing x.
void Lagrange(EditorState& s);

}  // namespace telvor
