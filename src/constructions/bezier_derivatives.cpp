/*
 * Builds a one-piece curve whose point and derivatives come from de Casteljau's algorithm, run on
 * a copy of the control points.
 */
#include "constructions/abscissa.h"
#include "constructions/bezier.h"
#include "constructions/de_casteljau.h"

namespace telvor {

DifferentiableCurve BezierDerivatives(const ConstructionInputs& in) {
    Polyline control;
    for (int i = 0; i <= in.LastIndex; ++i) {
        control.push_back(ToPlane(in.Points[i]));
    }
    DifferentiableCurve curve;
    curve.pieces = 1;
    curve.rowParameter = [](int, int row) { return Extended{RowParameter(row)}; };
    // Captured by value, so the polygon lives as long as the closure.
    curve.at = [control](int, Extended u) {
        return CasteljauDerivatives(control.data(), static_cast<int>(control.size()) - 1, u);
    };
    return curve;
}

}  // namespace telvor
