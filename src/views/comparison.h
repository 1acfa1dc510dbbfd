#pragma once

#include <vector>

#include "curves/curve_catalog.h"
#include "state/editor_state.h"

namespace telvor {

// A construction drawn beside the current one: either its curve, computed on a copy of the
// editor state, or the word that says why it is left out.
struct ComparedCurve {
    const CurveKind* kind;
    const EditorState* curve;    // the copy whose sample table holds the curve, or nullptr
    const char* leftOutBecause;  // nullptr when it is drawn
};

// Runs each compared construction other than the current one (CurveType), in the order of the
// curve types, on its own copy of the state: the state itself, and its sample table, are only
// read. The copies are kept for the next redraw on this thread, so that a redraw allocates
// none; they live until the next call. Failures are never thrown: a same-x clash, a field that
// is no number or a degree out of range, a floating-point error, too few points for a curve,
// and a sample beyond the pixels' 64-bit range each leave the construction out.
std::vector<ComparedCurve> CompareConstructions(const EditorState& s);

}  // namespace telvor
