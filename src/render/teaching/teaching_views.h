#pragma once

#include <vector>

#include "constructions/comparison.h"
#include "render/canvas.h"
#include "render/teaching/construction_drawing.h"
#include "render/teaching/teaching_panel.h"
#include "state/editor_state.h"
#include "state/errors.h"

namespace telvor {

// The teaching views of one redraw (the state's Views). In the picture they only add: the
// construction at t and the compared curves go on the cleared area, under the polygon, the
// markers and the curve, so that every pixel of the plain picture keeps its colour. The legend
// and the plot of the blending functions go beside the picture (see TeachingPanel). They read the
// state and never write it; with every view off they draw nothing at all.
class TeachingViews {
  public:
    // Made once the current construction has filled the sample table: runs the compared
    // constructions and the construction at t.
    explicit TeachingViews(const EditorState& s);

    // The construction at t, then the compared curves over it.
    void drawUnder(Canvas& canvas) const;

    // What goes beside the picture; the plot's functions are sampled here, when asked for.
    TeachingPanel panel() const;

  private:
    const EditorState& s_;
    std::vector<ComparedCurve> compared_;
    PointConstruction construction_;
};

// What goes beside the picture of a redraw whose current construction failed with the error:
// the current curve in the legend, the plot and the construction, each with the error's word.
TeachingPanel FailedRedrawPanel(const EditorState& s, ErrorCode error);

}  // namespace telvor
