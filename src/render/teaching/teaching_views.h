#pragma once

#include <vector>

#include "constructions/comparison.h"
#include "render/canvas.h"
#include "render/teaching/analysis_views.h"
#include "render/teaching/construction_drawing.h"
#include "render/teaching/teaching_panel.h"
#include "state/editor_state.h"
#include "state/errors.h"

namespace telvor {

// The teaching views of one redraw (the state's Views). In the picture they only add: the ghost
// of the curve, the construction at t, the compared curves and the analysis (the comb, the
// osculating circle, the joints' marks) go on the cleared area, under the polygon, the markers and
// the curve, so that every pixel of the plain picture keeps its colour. The legend, the plot of
// the blending functions and the analysis's words go beside the picture (see TeachingPanel). They
// read the state and never write it; with every view off they draw nothing at all.
class TeachingViews {
  public:
    // Made once the current construction has filled the sample table: runs the compared
    // constructions, the construction at t, the analysis and the ghost's construction.
    explicit TeachingViews(const EditorState& s);

    // The ghost, the construction at t, the compared curves, then the analysis over them.
    void drawUnder(Canvas& canvas) const;

    // What goes beside the picture; the plot's functions are sampled here, when asked for.
    TeachingPanel panel() const;

  private:
    const EditorState& s_;
    std::vector<ComparedCurve> compared_;
    PointConstruction construction_;
    AnalysisViews analysis_;
    const Curve* ghost_ = nullptr;
};

// What goes beside the picture of a redraw whose current construction failed with the error:
// the current curve in the legend, the plot, the construction and the analysis, each with the
// error's word.
TeachingPanel FailedRedrawPanel(const EditorState& s, ErrorCode error);

}  // namespace telvor
