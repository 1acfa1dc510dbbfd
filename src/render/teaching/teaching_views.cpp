#include "render/teaching/teaching_views.h"

#include "constructions/catalog.h"
#include "constructions/reasons.h"
#include "render/curve_drawing.h"
#include "render/teaching/analysis_colours.h"
#include "render/teaching/analysis_drawing.h"
#include "render/teaching/compare_drawing.h"
#include "render/teaching/ghost_curve.h"
#include "render/teaching/panel_drawing.h"
#include "render/teaching/t_position.h"

namespace telvor {
namespace {

// The plot without functions: the current curve's caption (none without a curve type) and the
// word that says why there are none.
BasisPlot unplotted(const EditorState& s, const char* reason) {
    BasisPlot plot;
    plot.decimalSeparator = s.DecimalSeparator;
    const CurveKind* kind = FindCurve(s.CurveType);
    plot.caption = kind != nullptr ? kind->caption : nullptr;
    plot.reason = reason;
    return plot;
}

BasisPlot basisPlot(const EditorState& s) {
    BasisPlot plot = unplotted(s, WhyNoCurve(s));
    if (plot.reason != nullptr) {
        return plot;
    }
    const CurveKind* kind = FindCurve(s.CurveType);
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
        constexpr double kRows = kLastRow;
        plot.t = whole ? (kRows * column + row) / (kRows * s.SegmentCount) : row / kRows;
    }
    return plot;
}

// Why the current curve is not drawn, for its line of the legend: as the redraw ran, or beyond
// the pixels that a curve can be drawn on.
const char* currentCurveReason(const EditorState& s) {
    const char* reason = WhyNoCurve(s);
    return reason != nullptr || CurveFitsPixels(s) ? reason : kBeyondPixels;
}

// The parts of the panel that the views turn on. `failure` is the word for the current
// construction's failure, which every part then says; nullptr when the redraw ran to its end and
// made the compared curves and the construction at t.
TeachingPanel makePanel(const EditorState& s, const char* failure,
                        const std::vector<ComparedCurve>& compared, const char* constructionReason,
                        const AnalysisViews& analysis) {
    TeachingPanel panel;
    if (!s.Views.compared.empty()) {
        std::vector<LegendEntry> legend;
        if (const CurveKind* kind = FindCurve(s.CurveType)) {
            legend.push_back(
                {kBlue, kind->caption, failure != nullptr ? failure : currentCurveReason(s)});
        }
        for (const ComparedCurve& curve : compared) {
            legend.push_back({curve.kind->colour, curve.kind->caption, curve.leftOutBecause});
        }
        panel.legend = std::move(legend);
    }
    if (s.Views.basis) {
        panel.plot = failure != nullptr ? unplotted(s, failure) : basisPlot(s);
    }
    if (s.Views.construction) {
        panel.constructionReason = failure != nullptr ? failure : constructionReason;
    }
    panel.analysis = AnalysisPanelOf(s, analysis, failure);
    return panel;
}

}  // namespace

TeachingViews::TeachingViews(const EditorState& s) : s_(s) {
    if (!s.Views.compared.empty()) {
        compared_ = CompareConstructions(s);
    }
    if (s.Views.construction) {
        construction_ = ConstructPointAtT(s);
    }
    analysis_ = AnalyseForViews(s);
    ghost_ = GhostCurve(s);
}

void TeachingViews::drawUnder(Canvas& canvas) const {
    if (ghost_ != nullptr) {
        DrawCurve(*ghost_, canvas, kGhostColour);
    }
    DrawConstruction(s_, construction_, canvas);
    DrawComparedCurves(compared_, canvas);
    DrawAnalysisViews(s_, analysis_, canvas);
}

TeachingPanel TeachingViews::panel() const {
    return makePanel(s_, nullptr, compared_, construction_.reason, analysis_);
}

TeachingPanel FailedRedrawPanel(const EditorState& s, ErrorCode error) {
    return makePanel(s, ReasonOf(error), {}, nullptr, {});
}

}  // namespace telvor
