#pragma once

#include <string_view>
#include <vector>

#include "constructions/blending_functions.h"
#include "constructions/construction.h"
#include "constructions/construction_at.h"
#include "constructions/derivatives.h"
#include "state/color.h"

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

// How the arithmetic of one run grows, for budgets of work.
enum class Growth {
    Linear,         // with the points
    Quadratic,      // with the square of the points: each sample takes a chain over every point
    DegreeSquared,  // with the pieces times the square of the degree
};

// One construction: what the program shows of it, and its functions.
struct CurveKind {
    int number;           // the value of CurveType
    const char* name;     // the name that telvor-render and the point-set files take
    const char* caption;  // the caption of its button (translated in the context "Curves")
    const char* button;   // the name of that button
    Color colour;         // its colour when it is drawn beside the current curve
    // A function graph y = p(x): two points sharing x leave it undefined, and the redraw then
    // runs no construction and draws no curve.
    bool needsDistinctX;
    // The fewest points that make its curve. (The redraw runs every construction from two points
    // on; the window refuses a curve that needs more while there are fewer.)
    int fewestPoints;
    Growth growth;
    // Fills columns 0..m-1 of the curve and sets its SegmentCount to m, or fails with a
    // TelvorError, leaving what it wrote before.
    void (*build)(const ConstructionInputs& in, Curve& out);
    // How the sample at row `row` of piece `column` of a curve that the construction made arises.
    ConstructionAtT (*at)(const ConstructionInputs& in, int column, int row);
    // Its blending functions, over the whole range or over the piece `column`; fails where the
    // construction does.
    BlendingFunctions (*blending)(const ConstructionInputs& in, int column, int samples);
    // The curve that `build` made, with its first and second derivatives, for the analysis; run
    // only after `build` succeeded on the same inputs.
    DifferentiableCurve (*derivatives)(const ConstructionInputs& in);
};

// The constructions, in the order of CurveType 1, 2, ...
const std::vector<CurveKind>& Curves();
const CurveKind* FindCurve(int curveType);
const CurveKind* FindCurve(std::string_view name);

// Runs the construction. Floating-point flags left by earlier work are cleared first, so that a
// failure reported as TelvorError is the construction's own.
void BuildCurve(const CurveKind& kind, const ConstructionInputs& in, Curve& out);

}  // namespace telvor
