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

namespace telvor {
namespace {

constexpr std::array<CurveKind, 8> kCurves{{
    {1, "lagrange", Lagrange},
    {2, "newton", Newton},
    {3, "bezier", Bezier},
    {4, "c2-spline", C2Spline},
    {5, "cardinal", Cardinal},
    {6, "beta", BetaSpline},
    {7, "b-spline", BSpline},
    {8, "piecewise-bezier", PiecewiseBezier},
}};

}  // namespace

const CurveKind* FindCurve(int curveType) {
    if (curveType < 1 || curveType > static_cast<int>(kCurves.size())) {
        return nullptr;
    }
    return &kCurves[static_cast<std::size_t>(curveType - 1)];
}

const CurveKind* FindCurve(std::string_view name) {
    for (const CurveKind& kind : kCurves) {
        if (name == kind.name) {
            return &kind;
        }
    }
    return nullptr;
}

}  // namespace telvor
