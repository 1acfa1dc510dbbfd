#pragma once

#include <optional>

#include "state/editor_state.h"
#include "state/sample_table.h"

namespace telvor {

// Which point the ghost puts elsewhere: the view's own moved point when it names one, else the
// point being dragged, back where its drag began; none while the ghost is off or nothing is
// dragged.
std::optional<MovedPoint> GhostMove(const EditorState& s);

// The curve of the current construction from the same inputs with that point moved, built into
// a curve of its own: the state and its sample table are only read. nullptr when there is no
// ghost, or its construction draws no curve (too few points, a shared x, a failure, a sample
// beyond the pixels). A drag redraws with the same ghost at every move, so the last one is kept
// and made again only when its inputs change; it lives until the next call on this thread.
const Curve* GhostCurve(const EditorState& s);

}  // namespace telvor
