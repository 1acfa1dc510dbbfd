#pragma once

#include "state/editor_state.h"

namespace telvor {

// The cardinal spline through Points[0..LastIndex]: one cubic piece between each two neighbours,
// its end tangents the chords of the neighbouring points scaled by the tension read from E1.
// Needs at least two points. Writes the end copies into slots -1 and LastIndex + 1.
void Cardinal(EditorState& s);

}  // namespace telvor
