#include "render/teaching/construction_drawing.h"

#include "constructions/catalog.h"
#include "render/teaching/construction_parts.h"
#include "render/teaching/t_position.h"

namespace telvor {

bool HasCurve(const EditorState& s) {
    return FindCurve(s.CurveType) != nullptr && s.LastIndex >= 1 && s.SegmentCount >= 1;
}

void DrawConstructionAt(const EditorState& s, Canvas& canvas) {
    if (!HasCurve(s)) {
        return;
    }
    const auto [column, row] = LocateT(s.Views.hundredths, s.SegmentCount);
    ConstructionAtT at;
    try {
        at = FindCurve(s.CurveType)->at(InputsOf(s), column, row);
    } catch (const TelvorError&) {
        return;  // what the construction cannot compute, it has drawn no curve of either
    }
    if (at.abscissa) {
        DrawAbscissa(s, canvas, *at.abscissa);
    }
    if (at.pieceBand) {
        DrawPieceBand(s, canvas, column);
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
