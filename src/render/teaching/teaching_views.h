#pragma once

#include <vector>

#include "constructions/comparison.h"
#include "render/canvas.h"
#include "state/editor_state.h"

namespace telvor {

// The teaching views of one redraw (the state's Views), drawn in two layers around the plain
// picture: the legend and the construction at t on the cleared area, under the polygon, the
// markers and the curve; the compared curves and the plot of the blending functions over them.
// They read the state and never write it; with every view off they draw nothing at all.
class TeachingViews {
  public:
    // Made once the construction has filled the sample table: runs the compared constructions.
    explicit TeachingViews(const EditorState& s);

    void drawUnder(Canvas& canvas) const;
    void drawOver(Canvas& canvas) const;

  private:
    const EditorState& s_;
    std::vector<ComparedCurve> compared_;
};

}  // namespace telvor
