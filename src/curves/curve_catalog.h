#pragma once

#include <string_view>

#include "state/editor_state.h"

namespace telvor {

// The values of CurveType: 0 selects no curve, 1..8 the constructions in the order of the
// window's curve buttons.
enum CurveNumber : int {
    kNoCurve = 0,
    kLagrange = 1,
    kNewton = 2,
    kBezier = 3,
    kC2Spline = 4,
    kCardinal = 5,
    kBetaSpline = 6,
    kBSpline = 7,
    kPiecewiseBezier = 8,
};

// A construction fills columns 0..m-1 of the sample table and sets SegmentCount to m.
using Construction = void (*)(EditorState&);

struct CurveKind {
    CurveNumber type;     // the value of CurveType
    const char* name;     // the name telvor-render takes
    const char* caption;  // the caption of its button (translated in the context "Curves")
    Construction build;
    // A function graph y = p(x): two points sharing x leave it undefined, and the redraw then
    // runs no construction and draws no curve.
    bool needsDistinctX;
};

// The eight curve types, in the order of CurveType 1..8.
const CurveKind* FindCurve(int curveType);
const CurveKind* FindCurve(std::string_view name);

// Runs the construction on the state. Floating-point flags left by earlier work are cleared
// first, so that a failure reported as TelvorError is the construction's own.
void BuildCurve(const CurveKind& kind, EditorState& s);

}  // namespace telvor
