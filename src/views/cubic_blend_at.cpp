#include "views/cubic_blend_at.h"

#include <algorithm>

#include "curves/abscissa.h"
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

RowWeights rowWeights(const std::array<Extended, 4>& w) {
    return {{w[0], w[1], w[2], w[3]}};
}

}  // namespace

// Each weight is the sum of its terms from t^3 down to the constant, each term its coefficient
// (formed first) times the power of t.
std::array<Extended, 4> CardinalWeights(double alpha, double t) {
    const Extended a = alpha;
    const Extended t2 = Extended{t} * t;
    const Extended t3 = t2 * t;
    return {
        ((-a) * t3 + (2 * a) * t2) + (-a) * t,
        ((2 - a) * t3 + (a - 3) * t2) + 1,
        ((a - 2) * t3 + (3 - 2 * a) * t2) + a * t,
        a * t3 + (-a) * t2,
    };
}

// The coefficients are formed from b1, b1^2 = b1 b1 and b1^3 = b1^2 b1, inner sums left to
// right.
std::array<Extended, 4> BetaNumerators(double beta1, double beta2, double t) {
    const Extended b1 = beta1;
    const Extended sq = b1 * b1;
    const Extended cu = sq * b1;
    const Extended b2 = beta2;
    const Extended t2 = Extended{t} * t;
    const Extended t3 = t2 * t;
    return {
        (((-2 * cu) * t3 + (6 * cu) * t2) + (-6 * cu) * t) + 2 * cu,
        (((2 * (((cu + sq) + b1) + b2)) * t3 + (-3 * ((2 * cu + 2 * sq) + b2)) * t2) +
         (6 * (cu - b1)) * t) +
            ((4 * sq + 4 * b1) + b2),
        (((-2 * (((sq + b1) + b2) + 1)) * t3 + (3 * (2 * sq + b2)) * t2) + (6 * b1) * t) + 2,
        2 * t3,
    };
}

// delta = 2 b1^3 + 4 b1^2 + 4 b1 + b2 + 2, added left to right.
Extended BetaDenominator(double beta1, double beta2) {
    const Extended b1 = beta1;
    const Extended sq = b1 * b1;
    const Extended cu = sq * b1;
    return (((2 * cu + 4 * sq) + 4 * b1) + Extended{beta2}) + 2;
}

// Each coordinate: the four terms added in order, the running sum rounded to double after each.
BlendAt CardinalAt(const EditorState& s, double alpha, int column, int row) {
    BlendAt at;
    at.points = pointsFrom(s, column - 1);
    at.weights = CardinalWeights(alpha, RowParameter(row));
    const RowWeights w = rowWeights(at.weights);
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
    const std::array<Extended, 4> numerators = BetaNumerators(beta1, beta2, RowParameter(row));
    const Extended delta = BetaDenominator(beta1, beta2);
    const RowWeights w = rowWeights(numerators);
    const auto& [a, b, c, d] = at.points;
    at.point.x = BlendCoordinate(w, a.X, b.X, c.X, d.X) / delta;
    at.point.y = BlendCoordinate(w, a.Y, b.Y, c.Y, d.Y) / delta;
    for (int i = 0; i < 4; ++i) {
        at.weights[i] = numerators[i] / delta;
    }
    return at;
}

}  // namespace telvor
