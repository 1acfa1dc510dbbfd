#pragma once

#include "state/editor_state.h"
#include "views/plane_point.h"

namespace telvor {

// De Boor's levels for sample row `row` of piece `column` of the uniform B-spline of degree p
// over Points[0..LastIndex], the polygon lengthened by p copies of each end point. The piece
// lies over the knot span [column + 1, column + 2]. Level 0 holds the p + 1 points of the
// lengthened polygon that the piece blends, level r the points of the r-th interpolation step,
// and the single point of level p is the sample, bit for bit as the construction computes it.
std::vector<Polyline> DeBoorLevels(const EditorState& s, int p, int column, int row);

}  // namespace telvor
