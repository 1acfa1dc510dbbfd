/*
 * Chooses the drawing for the construction at t by the curve type, once t has been split into a
 * piece and a row. Lagrange, Newton and Bezier need only the row; the piecewise curves need the
 * column too. A type without a case draws nothing.
 */
#include "render/views/construction_drawing.h"

#include "curves/curve_catalog.h"
#include "render/views/construction_figures.h"
#include "views/t_position.h"

namespace telvor {

bool HasCurve(const EditorState& s) {
    return FindCurve(s.CurveType) != nullptr && s.LastIndex >= 1 && s.SegmentCount >= 1;
}

void DrawConstructionAt(const EditorState& s, Canvas& canvas) {
    // This must come before LocateT, which clamps the column to 0..SegmentCount - 1: without a
    // piece the upper bound would lie below the lower.
    if (!HasCurve(s)) {
        return;
    }
    const auto [column, row] = LocateT(s.Views.hundredths, s.SegmentCount);
    switch (s.CurveType) {
        case kLagrange:
            DrawLagrangeAt(s, canvas, row);
            break;
        case kNewton:
            DrawNewtonAt(s, canvas, row);
            break;
        case kBezier:
            DrawBezierAt(s, canvas, row);
            break;
        case kC2Spline:
            DrawC2SplineAt(s, canvas, column, row);
            break;
        case kCardinal:
            DrawCardinalAt(s, canvas, column, row);
            break;
        case kBetaSpline:
            DrawBetaSplineAt(s, canvas, column, row);
            break;
        case kBSpline:
            DrawBSplineAt(s, canvas, column, row);
            break;
        case kPiecewiseBezier:
            DrawPiecewiseBezierAt(s, canvas, column, row);
            break;
    }
}

}  // namespace telvor
