/*
 * Keeps one constant table of curve constructions, looks entries up by number or by name, and runs
 * the chosen entry's function on the editor state between a clearing and a check of the
 * floating-point flags.
 */
#include "curves/curve_catalog.h"

#include <array>

#include "curves/b_spline.h"
#include "curves/beta_spline.h"
#include "curves/bezier.h"
#include "curves/c2_spline.h"
#include "curves/cardinal.h"
#include "curves/lagrange.h"
#include "curves/newton.h"
#include "curves/piecewise_bezier.h"
#include "state/fpu.h"
#include "state/translatable.h"

namespace telvor {
namespace {

// Entries must stay in CurveType order without gaps, because the lookup by number indexes this
// table directly.
constexpr std::array<CurveKind, 8> kCurves{{
    {kLagrange, "lagrange", TELVOR_TRANSLATE_NOOP("Curves", "Lagrange"), Lagrange, true},
    {kNewton, "newton", TELVOR_TRANSLATE_NOOP("Curves", "Newton"), Newton, true},
    {kBezier, "bezier", TELVOR_TRANSLATE_NOOP("Curves", "Bezier"), Bezier, false},
    {kC2Spline, "c2-spline", TELVOR_TRANSLATE_NOOP("Curves", "C2-Spline"), C2Spline, false},
    {kCardinal, "cardinal", TELVOR_TRANSLATE_NOOP("Curves", "Kardinal spline"), Cardinal, false},
    {kBetaSpline, "beta", TELVOR_TRANSLATE_NOOP("Curves", "Beta spline"), BetaSpline, false},
    {kBSpline, "b-spline", TELVOR_TRANSLATE_NOOP("Curves", "B-spline"), BSpline, false},
    {kPiecewiseBezier, "piecewise-bezier", TELVOR_TRANSLATE_NOOP("Curves", "Ciastkova BK"),
     PiecewiseBezier, false},
}};

}  // namespace

const CurveKind* FindCurve(int curveType) {
    if (curveType < kLagrange || curveType > kPiecewiseBezier) {
        return nullptr;
    }
    // The range check above keeps the index within 0..7: kCardinal, 5, gives index 4, while
    // kNoCurve has already returned null.
    return &kCurves[static_cast<std::size_t>(curveType - kLagrange)];
}

const CurveKind* FindCurve(std::string_view name) {
    for (const CurveKind& kind : kCurves) {
        if (name == kind.name) {
            return &kind;
        }
    }
    return nullptr;
}

void BuildCurve(const CurveKind& kind, EditorState& s) {
    ClearFpuErrors();
    kind.build(s);
    // Reached only when the construction returns normally; an exception it throws itself passes
    // straight to the caller.
    ThrowPendingFpuError();
}

}  // namespace telvor
