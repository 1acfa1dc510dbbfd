#include "views/cubic_blend_at.h"

#include <algorithm>

#include "curves/abscissa.h"
#include "curves/blend_weights.h"
#include "curves/cubic_blend.h"

namespace telvor {
namespace {

// Slot j of the point list with the end copies in place: the first point in front of the list,
// the last behind it.
TPoint withEndCopies(const EditorState& s, int j) {
    return s.Points[std::clamp(j, 0, s.LastIndex)];
}

std::array<TPoint, 4> pointsFrom(const EditorState& s, int first) {
    return {withEndCopies(s, first), withEndCopies(s, first + 1), withEndCopies(s, first + 2),
            withEndCopies(s, first + 3)};
}

}  // namespace

// Each coordinate: the four terms added in order, the running sum rounded to double after each.
BlendAt CardinalAt(const EditorState& s, double alpha, int column, int row) {
    BlendAt at;
    at.points = pointsFrom(s, column - 1);
    const RowWeights w = CardinalWeights(alpha, RowParameter(row));
    at.weights = w.w;
    const auto& [a, b, c, d] = at.points;
    at.point.x = BlendCoordinate(w, a.X, b.X, c.X, d.X);
    at.point.y = BlendCoordinate(w, a.Y, b.Y, c.Y, d.Y);
    return at;
}

// As the cardinal spline with the numerators as weights, then each coordinate divided by delta
// in extended.
BlendAt BetaSplineAt(const EditorState& s, double beta1, double beta2, int column, int row) {
    BlendAt at;
    at.points = pointsFrom(s, column - 2);
    const BetaShape shape = BetaShapeOf(beta1, beta2);
    const RowWeights w = BetaNumerators(shape, RowParameter(row));
    const Extended delta = BetaDenominator(shape);
    const auto& [a, b, c, d] = at.points;
    at.point.x = BlendCoordinate(w, a.X, b.X, c.X, d.X) / delta;
    at.point.y = BlendCoordinate(w, a.Y, b.Y, c.Y, d.Y) / delta;
    for (int i = 0; i < 4; ++i) {
        at.weights[i] = w.w[i] / delta;
    }
    return at;
}

}  // namespace telvor
