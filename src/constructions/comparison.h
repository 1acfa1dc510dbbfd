#pragma once

#include <vector>

#include "constructions/catalog.h"
#include "state/editor_state.h"

namespace telvor {

// A construction drawn beside the current one: either its curve or the word that says why it is
// left out.
struct ComparedCurve {
    const CurveKind* kind;
    const Curve* curve;          // nullptr when it is left out
    const char* leftOutBecause;  // nullptr when it is drawn
};

// Runs each compared construction other than the current one (CurveType), in the order of the
// catalog, from the state's inputs into a curve of its own: the state, and its sample table, are
// only read. The curves are kept for the next redraw on this thread, so that a redraw allocates
// none; they live until the next call. Failures are never thrown: a same-x clash, a field that
// is no number or a degree out of range, a floating-point error, too few points for a curve, and
// a sample beyond the pixels' 64-bit range each leave the construction out.
std::vector<ComparedCurve> CompareConstructions(const EditorState& s);

}  // namespace telvor
