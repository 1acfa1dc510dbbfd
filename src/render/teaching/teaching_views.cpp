#include "render/teaching/teaching_views.h"

#include "render/teaching/blending_plot.h"
#include "render/teaching/compare_drawing.h"
#include "render/teaching/construction_drawing.h"

namespace telvor {

TeachingViews::TeachingViews(const EditorState& s) : s_(s) {
    if (!s.Views.compared.empty()) {
        compared_ = CompareConstructions(s);
    }
}

void TeachingViews::drawUnder(Canvas& canvas) const {
    DrawLegend(s_, compared_, canvas);
    if (s_.Views.construction) {
        DrawConstructionAt(s_, canvas);
    }
}

void TeachingViews::drawOver(Canvas& canvas) const {
    DrawComparedCurves(compared_, canvas);
    if (s_.Views.basis) {
        DrawBlendingPlot(s_, canvas);
    }
}

}  // namespace telvor
