#include "constructions/catalog.h"

#include "constructions/b_spline.h"
#include "constructions/beta_spline.h"
#include "constructions/bezier.h"
#include "constructions/c2_spline.h"
#include "constructions/cardinal.h"
#include "constructions/lagrange.h"
#include "constructions/newton.h"
#include "constructions/piecewise_bezier.h"
#include "state/fpu.h"
#include "state/translatable.h"

namespace telvor {

// The colours of the compared curves: any two of them may be drawn together (any curve may be
// the current one): every pair, and each against the picture's blue, red, olive and black,
// differs by at least 26 in CIEDE2000, and by at least 14 as seen with protanopia or
// deuteranopia; each has a contrast of at least 3:1 on white. tools/colour_search.cpp found
// them: brown, pink, green, dark green, teal, light blue, grey and aubergine.
const std::vector<CurveKind>& Curves() {
    static const std::vector<CurveKind> kCurves{
        {kLagrange,
         "lagrange",
         TELVOR_TRANSLATE_NOOP("Curves", "Lagrange"),
         "Lagrange",
         {90, 50, 0},
         true,
         2,
         Growth::Quadratic,
         Lagrange,
         LagrangeAt,
         LagrangeBlending,
         LagrangeDerivatives},
        {kNewton,
         "newton",
         TELVOR_TRANSLATE_NOOP("Curves", "Newton"),
         "Newton",
         {240, 55, 150},
         true,
         2,
         Growth::Quadratic,
         Newton,
         NewtonAt,
         LagrangeBlending,
         NewtonDerivatives},
        {kBezier,
         "bezier",
         TELVOR_TRANSLATE_NOOP("Curves", "Bezier"),
         "Bezier",
         {0, 170, 105},
         false,
         2,
         Growth::Quadratic,
         Bezier,
         BezierAt,
         BezierBlending,
         BezierDerivatives},
        {kC2Spline,
         "c2-spline",
         TELVOR_TRANSLATE_NOOP("Curves", "C2-Spline"),
         "Splajn",
         {30, 80, 65},
         false,
         2,
         Growth::Linear,
         C2Spline,
         C2SplineAt,
         C2SplineBlending,
         C2SplineDerivatives},
        {kCardinal,
         "cardinal",
         TELVOR_TRANSLATE_NOOP("Curves", "Kardinal spline"),
         "kardinal",
         {25, 155, 170},
         false,
         2,
         Growth::Linear,
         Cardinal,
         CardinalAt,
         CardinalBlending,
         CardinalDerivatives},
        {kBetaSpline,
         "beta",
         TELVOR_TRANSLATE_NOOP("Curves", "Beta spline"),
         "Beta",
         {100, 130, 255},
         false,
         2,
         Growth::Linear,
         BetaSpline,
         BetaSplineAt,
         BetaSplineBlending,
         BetaSplineDerivatives},
        {kBSpline,
         "b-spline",
         TELVOR_TRANSLATE_NOOP("Curves", "B-spline"),
         "bspline",
         {115, 105, 110},
         false,
         2,
         Growth::DegreeSquared,
         BSpline,
         BSplineAt,
         BSplineBlending,
         BSplineDerivatives},
        {kPiecewiseBezier,
         "piecewise-bezier",
         TELVOR_TRANSLATE_NOOP("Curves", "Ciastkova BK"),
         "ciastBK",
         {85, 0, 70},
         false,
         4,
         Growth::Linear,
         PiecewiseBezier,
         PiecewiseBezierAt,
         PiecewiseBezierBlending,
         PiecewiseBezierDerivatives},
    };
    return kCurves;
}

const CurveKind* FindCurve(int curveType) {
    const std::vector<CurveKind>& curves = Curves();
    if (curveType < 1 || curveType > static_cast<int>(curves.size())) {
        return nullptr;
    }
    return &curves[static_cast<std::size_t>(curveType - 1)];
}

const CurveKind* FindCurve(std::string_view name) {
    for (const CurveKind& kind : Curves()) {
        if (name == kind.name) {
            return &kind;
        }
    }
    return nullptr;
}

void BuildCurve(const CurveKind& kind, const ConstructionInputs& in, Curve& out) {
    ClearFpuErrors();
    kind.build(in, out);
    ThrowPendingFpuError();
}

}  // namespace telvor
