#pragma once

#include "state/editor_state.h"

namespace telvor {

// Whether the redraw draws a curve of the current construction from the sample table: a curve of
// the catalog chosen, two points or more, and at least one piece made. Refres draws by it; the
// teaching views and the animation read it once the construction has run.
bool HasCurve(const EditorState& s);

}  // namespace telvor
