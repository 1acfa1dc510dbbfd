#pragma once

#include <optional>
#include <vector>

#include "constructions/curve_analysis.h"
#include "render/teaching/teaching_panel.h"
#include "state/editor_state.h"

namespace telvor {

// The curvature comb of one piece: a tooth from each sample to its tip, along the normal, away
// from the centre of curvature. Where the speed is zero the tip is not a number, and the tooth
// and the line through the tips leave that sample out.
struct CombPiece {
    Polyline bases;
    Polyline tips;
};

// Joint K between pieces K - 1 and K: the end of the one and the start of the other, which a gap
// holds apart.
struct JointMark {
    PlanePoint end;
    PlanePoint start;
    JointContinuity continuity;
};

// The point at t with its unit tangent, the unit normal towards the centre of curvature (the
// tangent turned a quarter, where the curvature is zero) and the signed curvature, NaN where the
// speed is zero.
struct OsculatingAt {
    PlanePoint point;
    PlanePoint tangent;
    PlanePoint normal;
    Extended curvature = 0;
};

// What the analysis views show of the current curve, made from the construction's own
// derivatives once the construction has filled the sample table; only what the views ask for.
struct AnalysisViews {
    // Why the current curve has no analysis: no curve drawn; nullptr when it has one.
    const char* reason = nullptr;
    std::vector<CombPiece> comb;
    std::vector<JointMark> joints;
    std::optional<OsculatingAt> osculating;
    std::optional<CurveAnalysis> measured;  // while the length or the joints are shown
};

// The longest tooth of the comb at combPercent 100, in pixels.
inline constexpr Extended kLongestTooth = 60;

AnalysisViews AnalyseForViews(const EditorState& s);

// The words of the analysis for the panel, while the views have any; `failure` is the word for
// the current construction's failure, nullptr when the redraw ran to its end.
std::optional<AnalysisPanel> AnalysisPanelOf(const EditorState& s, const AnalysisViews& analysis,
                                             const char* failure);

}  // namespace telvor
