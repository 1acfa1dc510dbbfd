#include <algorithm>

#include "constructions/abscissa.h"
#include "constructions/de_casteljau.h"
#include "constructions/piecewise_bezier.h"

namespace telvor {

// Each piece is the cubic over its four entries of the joined polygon.
DifferentiableCurve PiecewiseBezierDerivatives(const ConstructionInputs& in) {
    const Polyline q = PiecewiseBezierPolygon(in);
    DifferentiableCurve curve;
    curve.pieces = std::max(0, static_cast<int>(q.size() - 1) / 3);
    curve.pieces = std::min(curve.pieces, in.LastIndex - 2);
    curve.rowParameter = [](int, int row) { return Extended{RowParameter(row)}; };
    curve.at = [q](int column, Extended u) { return CasteljauDerivatives(&q[3 * column], 3, u); };
    return curve;
}

}  // namespace telvor
