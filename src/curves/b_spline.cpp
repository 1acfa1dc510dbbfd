#include "curves/b_spline.h"

#include <array>

#include "state/errors.h"

namespace telvor {
namespace {

// Level 0 of de Boor's table: the lengthened control polygon, indices -kMaxDegree up to
// (kMaxPoints - 1) + kMaxDegree.
class LengthenedPolygon {
  public:
    LengthenedPolygon(const EditorState& s, int degree) {
        const int n = s.LastIndex;
        for (int j = -degree; j <= n + degree; ++j) {
            const TPoint p = s.Points[j < 0 ? 0 : (j > n ? n : j)];
            x_[index(j)] = p.X;
            y_[index(j)] = p.Y;
        }
    }
    Extended x(int j) const { return x_[index(j)]; }
    Extended y(int j) const { return y_[index(j)]; }

  private:
    static constexpr int kSize = (kMaxPoints - 1) + 2 * kMaxDegree + 1;
    static std::size_t index(int j) { return static_cast<std::size_t>(j + kMaxDegree); }

    std::array<Extended, kSize> x_;
    std::array<Extended, kSize> y_;
};

// The knots are the integers, held as exact extended values.
Extended knot(int i) {
    return i;
}

// t := ((t_{k+1} - t_k) * row) / 100 + t_k in extended, held as a double.
double pieceParameter(int k, int row) {
    return static_cast<double>(((knot(k + 1) - knot(k)) * row) / 100.0L + knot(k));
}

// De Boor's algorithm for the point of piece k at t, levels rebuilt from level 0. The entries
// k-p..k of one level live in x[0..p], y[0..p] and are updated in place from the top down, so
// that each still reads the previous level's entries j-1 and j; the entries of one level are
// independent, so their order does not change any value.
void deBoor(const LengthenedPolygon& level0, int p, int k, double t, Extended& outX,
            Extended& outY) {
    std::array<Extended, kMaxDegree + 1> x;
    std::array<Extended, kMaxDegree + 1> y;
    const int first = k - p;
    for (int i = 0; i <= p; ++i) {
        x[i] = level0.x(first + i);
        y[i] = level0.y(first + i);
    }
    for (int r = 1; r <= p; ++r) {
        // With integer knots t_{j+p-r+1} - t_j is exactly p - r + 1 >= 1: the weight never
        // divides by zero.
        const Extended span = p - r + 1;
        for (int i = p; i >= r; --i) {
            const double alpha = static_cast<double>((Extended{t} - knot(first + i)) / span);
            const Extended keep = 1 - Extended{alpha};
            x[i] = keep * x[i - 1] + alpha * x[i];
            y[i] = keep * y[i - 1] + alpha * y[i];
        }
    }
    outX = x[p];
    outY = y[p];
}

}  // namespace

// Plan:
//  1. Degree from E3 (a fraction rounds to the nearest whole number, ties to even); a degree
//     outside 0..kMaxDegree is refused with Degree, SegmentCount and the table untouched;
//  2. M := LastIndex + Degree - 1 pieces; SegmentCount := M, whatever its sign;
//  3. level 0: the points with Degree copies of the first in front and of the last behind;
//  4. piece k = 1..M over the knots [k, k + 1], column k - 1: for each row, de Boor's algorithm.
// Every value is a convex combination of control points: no step can fail.
void BSpline(EditorState& s) {
    const int degree = ReadInteger(s, s.E3);
    if (degree < 0 || degree > kMaxDegree) {
        throw TelvorError(kDegreeOutOfRange);
    }
    s.Degree = degree;
    const int p = degree;
    const int pieces = s.LastIndex + p - 1;
    s.SegmentCount = pieces;
    const LengthenedPolygon level0(s, p);
    for (int k = 1; k <= pieces; ++k) {
        for (int row = 0; row < kSampleRows; ++row) {
            deBoor(level0, p, k, pieceParameter(k, row), s.SampleX[row][k - 1],
                   s.SampleY[row][k - 1]);
        }
    }
}

}  // namespace telvor
