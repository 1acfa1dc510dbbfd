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

namespace telvor {

// The colours of the compared curves: the colour-blind-safe set of Okabe and Ito, which keeps
// clear of the picture's blue, red, olive and black, with a grey in place of its black and Tol's
// dark wine in place of its yellow, which is lost on white.
const std::vector<CurveKind>& Curves() {
    static const std::vector<CurveKind> kCurves{
        {kLagrange,
         "lagrange",
         "Lagrange",
         "Lagrange",
         {230, 159, 0},
         true,
         2,
         Growth::Quadratic,
         Lagrange,
         LagrangeAt,
         LagrangeBlending},
        {kNewton,
         "newton",
         "Newton",
         "Newton",
         {204, 121, 167},
         true,
         2,
         Growth::Quadratic,
         Newton,
         NewtonAt,
         LagrangeBlending},
        {kBezier,
         "bezier",
         "Bezier",
         "Bezier",
         {0, 158, 115},
         false,
         2,
         Growth::Quadratic,
         Bezier,
         BezierAt,
         BezierBlending},
        {kC2Spline,
         "c2-spline",
         "C2-Spline",
         "Splajn",
         {213, 94, 0},
         false,
         2,
         Growth::Linear,
         C2Spline,
         C2SplineAt,
         C2SplineBlending},
        {kCardinal,
         "cardinal",
         "Kardinal spline",
         "kardinal",
         {86, 180, 233},
         false,
         2,
         Growth::Linear,
         Cardinal,
         CardinalAt,
         CardinalBlending},
        {kBetaSpline,
         "beta",
         "Beta spline",
         "Beta",
         {0, 114, 178},
         false,
         2,
         Growth::Linear,
         BetaSpline,
         BetaSplineAt,
         BetaSplineBlending},
        {kBSpline,
         "b-spline",
         "B-spline",
         "bspline",
         {120, 120, 120},
         false,
         2,
         Growth::DegreeSquared,
         BSpline,
         BSplineAt,
         BSplineBlending},
        {kPiecewiseBezier,
         "piecewise-bezier",
         "Ciastkova BK",
         "ciastBK",
         {136, 34, 85},
         false,
         4,
         Growth::Linear,
         PiecewiseBezier,
         PiecewiseBezierAt,
         PiecewiseBezierBlending},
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
