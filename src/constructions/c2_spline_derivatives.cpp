/*
 * Expresses the spline as a callable giving point, first and second derivative for a piece and
 * parameter, with the end derivatives solved once beforehand.
 */
#include "constructions/abscissa.h"
#include "constructions/c2_spline.h"
#include "constructions/c2_spline_pieces.h"

namespace telvor {

// Each piece's Hermite cubics in powers of u, differentiated term by term.
DifferentiableCurve C2SplineDerivatives(const ConstructionInputs& in) {
    DifferentiableCurve curve;
    curve.pieces = in.LastIndex;
    curve.rowParameter = [](int, int row) { return Extended{RowParameter(row)}; };
    const c2spline::Derivatives d = c2spline::derivativesAtThePoints(in);
    // The copy of d spares each evaluation the linear solve; the copied in still refers to the
    // caller's Points, which must outlive the curve.
    curve.at = [in, d](int k, Extended u) {
        const c2spline::HermiteCubic x(in.Points, &TPoint::X, d.x, k);
        const c2spline::HermiteCubic y(in.Points, &TPoint::Y, d.y, k);
        const Extended square = u * u;
        // Same order of summation as HermiteCubic::at, but with u kept in extended precision.
        return PointDerivatives{{((x.dStart * u + x.start) + square * x.c2) + (square * u) * x.c3,
                                 ((y.dStart * u + y.start) + square * y.c2) + (square * u) * y.c3},
                                {x.slope(u), y.slope(u)},
                                {x.bend(u), y.bend(u)}};
    };
    return curve;
}

}  // namespace telvor
