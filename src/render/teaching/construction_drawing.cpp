/*
 * Finds how the point at t arises and draws it. ConstructPointAtT runs the current curve's own
 * construction at t and returns either its parts or a reason; DrawConstruction paints whatever
 * parts came back, later ones over earlier ones, with the point last.
 */
#include "render/teaching/construction_drawing.h"

#include "constructions/catalog.h"
#include "constructions/reasons.h"
#include "render/has_curve.h"
#include "render/teaching/construction_parts.h"
#include "render/teaching/t_position.h"

namespace telvor {

const char* WhyNoCurve(const EditorState& s) {
    const CurveKind* kind = FindCurve(s.CurveType);
    if (kind == nullptr) {
        return kNoCurveChosen;
    }
    // A reason specific to this kind and its inputs comes before the general one about too few
    // points.
    if (const char* why = WhyNotRun(*kind, InputsOf(s))) {
        return why;
    }
    return HasCurve(s) ? nullptr : kTooFewPoints;
}

PointConstruction ConstructPointAtT(const EditorState& s) {
    PointConstruction construction;
    construction.reason = WhyNoCurve(s);
    if (construction.reason != nullptr) {
        return construction;
    }
    const auto [column, row] = LocateT(s.Views.hundredths, s.SegmentCount);
    construction.column = column;
    try {
        // FindCurve gives a kind here, since WhyNoCurve has already returned a reason when there
        // is none.
        construction.parts = FindCurve(s.CurveType)->at(InputsOf(s), column, row);
    } catch (const TelvorError& error) {
        // parts stays empty after a throw, so DrawConstruction draws nothing.
        construction.reason = ReasonOf(error.code());
    }
    return construction;
}

void DrawConstruction(const EditorState& s, const PointConstruction& construction, Canvas& canvas) {
    if (!construction.parts) {
        return;
    }
    const ConstructionAtT& at = *construction.parts;
    if (at.abscissa) {
        DrawAbscissa(s, canvas, *at.abscissa);
    }
    if (at.pieceBand) {
        DrawPieceBand(s, canvas, construction.column);
    }
    if (!at.net.empty()) {
        DrawNet(canvas, at.net, at.netPoints);
    }
    DrawLevels(canvas, at.levels, at.firstLevel);
    DrawSpokes(s, canvas, at.spokes, at.point);
    DrawHandles(canvas, at.handles, at.tangent);
    DrawBars(s, canvas, at.bars);
    if (at.abscissa) {
        DrawTerms(canvas, *at.abscissa, at.terms);
    }
    DrawPointAtT(canvas, at.point);
}

}  // namespace telvor
