#include "render/teaching/teaching_views.h"

#include "constructions/catalog.h"
#include "constructions/reasons.h"
#include "render/teaching/compare_drawing.h"
#include "render/teaching/panel_drawing.h"
#include "render/teaching/t_position.h"

namespace telvor {
namespace {

// The current curve's line of the legend, when a curve is chosen.
void addCurrentCurve(const EditorState& s, const char* reason, std::vector<LegendEntry>& legend) {
    if (const CurveKind* kind = FindCurve(s.CurveType)) {
        legend.push_back({kBlue, kind->caption, reason});
    }
}

BasisPlot basisPlot(const EditorState& s) {
    BasisPlot plot;
    plot.decimalSeparator = s.DecimalSeparator;
    const CurveKind* kind = FindCurve(s.CurveType);
    if (kind == nullptr) {
        plot.reason = kNoCurveChosen;
        return plot;
    }
    plot.caption = kind->caption;
    plot.reason = WhyNoCurve(s);
    if (plot.reason != nullptr) {
        return plot;
    }
    const auto [column, row] = LocateT(s.Views.hundredths, s.SegmentCount);
    try {
        plot.functions = kind->blending(InputsOf(s), column, kPlotSamples);
    } catch (const TelvorError& error) {
        plot.reason = ReasonOf(error.code());
        return plot;
    }
    if (plot.functions.values.empty()) {
        plot.reason = kTooFewPoints;
        return plot;
    }
    const bool whole = plot.functions.wholeRange;
    plot.firstT = whole ? 0 : column;
    plot.lastT = whole ? s.SegmentCount : column + 1;
    if (s.Views.construction) {
        plot.t = whole ? (100.0 * column + row) / (100.0 * s.SegmentCount) : row / 100.0;
    }
    return plot;
}

}  // namespace

TeachingViews::TeachingViews(const EditorState& s) : s_(s) {
    if (!s.Views.compared.empty()) {
        compared_ = CompareConstructions(s);
    }
    if (s.Views.construction) {
        construction_ = ConstructPointAtT(s);
    }
}

void TeachingViews::drawUnder(Canvas& canvas) const {
    DrawConstruction(s_, construction_, canvas);
    DrawComparedCurves(compared_, canvas);
}

TeachingPanel TeachingViews::panel() const {
    TeachingPanel panel;
    if (!s_.Views.compared.empty()) {
        std::vector<LegendEntry> legend;
        const char* reason = WhyNoCurve(s_);
        addCurrentCurve(s_, reason != nullptr || CurveFitsPixels(s_) ? reason : kBeyondPixels,
                        legend);
        for (const ComparedCurve& curve : compared_) {
            legend.push_back({curve.kind->colour, curve.kind->caption, curve.leftOutBecause});
        }
        panel.legend = std::move(legend);
    }
    if (s_.Views.basis) {
        panel.plot = basisPlot(s_);
    }
    if (s_.Views.construction) {
        panel.constructionReason = construction_.reason;
    }
    return panel;
}

TeachingPanel FailedRedrawPanel(const EditorState& s, ErrorCode error) {
    const char* reason = ReasonOf(error);
    TeachingPanel panel;
    if (!s.Views.compared.empty()) {
        panel.legend.emplace();
        addCurrentCurve(s, reason, *panel.legend);
    }
    if (s.Views.basis) {
        panel.plot.emplace();
        panel.plot->decimalSeparator = s.DecimalSeparator;
        const CurveKind* kind = FindCurve(s.CurveType);
        panel.plot->caption = kind != nullptr ? kind->caption : nullptr;
        panel.plot->reason = reason;
    }
    if (s.Views.construction) {
        panel.constructionReason = reason;
    }
    return panel;
}

}  // namespace telvor
