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
    // The entries from index j on.
    const Extended* xFrom(int j) const { return &x_[index(j)]; }
    const Extended* yFrom(int j) const { return &y_[index(j)]; }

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

// The weights of one sample: alpha[r][i] for level r = 1..p and entry i = r..p of that level,
// which is de Boor's index j = k - p + i.
using Weights = std::array<std::array<double, kMaxDegree + 1>, kMaxDegree + 1>;

void weightsOf(double t, int k, int p, Weights& alpha) {
    for (int r = 1; r <= p; ++r) {
        // With integer knots t_{j+p-r+1} - t_j is exactly p - r + 1 >= 1: the weight never
        // divides by zero.
        const Extended span = p - r + 1;
        for (int i = r; i <= p; ++i) {
            alpha[r][i] = static_cast<double>((Extended{t} - knot(k - p + i)) / span);
        }
    }
}

// The weights of a sample depend on t - t_j alone, and that difference is exact in extended: t
// is a double from 1 to 80, a multiple of 2^-52, and |t - t_j| < 128 needs at most 59 bits. So
// samples whose t - t_k agree (the same row of pieces whose k lie in the same binade) share their
// weights, which are computed once for them.
class SharedWeights {
  public:
    const Weights& fitting(double t, int k, int p) {
        const Extended fraction = Extended{t} - knot(k);
        if (!valid_ || fraction != fraction_) {
            weightsOf(t, k, p, alpha_);
            fraction_ = fraction;
            valid_ = true;
        }
        return alpha_;
    }

  private:
    Weights alpha_;
    Extended fraction_ = 0;
    bool valid_ = false;
};

// Entry i of the next level: (1 - alpha) * entry i - 1 + alpha * entry i of the level below.
Extended interpolate(double alpha, Extended left, Extended right) {
    return (1 - Extended{alpha}) * left + alpha * right;
}

// One coordinate's levels 1..p from level 0 (entries k - p..k at level0[0..p]), the entries of
// level r written to c[r..p]. An upward sweep carries the entry below-left that it has just
// overwritten. Two levels share a sweep where they can, so that each entry is read and written
// once per two levels; the entries of one level are independent, so this changes no value.
Extended deBoor(const Extended* level0, std::array<Extended, kMaxDegree + 1>& c,
                const Weights& alpha, int p) {
    const Extended* from = level0;
    int r = 1;
    for (; r + 1 <= p; r += 2) {
        Extended below = from[r];
        Extended level1Left = interpolate(alpha[r][r], from[r - 1], below);
        for (int i = r + 1; i <= p; ++i) {
            const Extended entry = from[i];
            const Extended level1 = interpolate(alpha[r][i], below, entry);
            c[i] = interpolate(alpha[r + 1][i], level1Left, level1);
            below = entry;
            level1Left = level1;
        }
        from = c.data();
    }
    if (r == p) {
        Extended below = from[r - 1];
        for (int i = r; i <= p; ++i) {
            const Extended entry = from[i];
            c[i] = interpolate(alpha[r][i], below, entry);
            below = entry;
        }
        from = c.data();
    }
    return from[p];
}

}  // namespace

// Plan:
//  1. Degree from E3 (a fraction rounds to the nearest whole number, ties to even); a degree
//     outside 0..kMaxDegree is refused with Degree, SegmentCount and the table untouched;
//  2. M := LastIndex + Degree - 1 pieces; SegmentCount := M, whatever its sign;
//  3. level 0: the points with Degree copies of the first in front and of the last behind;
//  4. piece k = 1..M over the knots [k, k + 1], column k - 1: for each row, de Boor's algorithm.
// Every value is a convex combination of control points: no step can fail, so the order of the
// samples is free. They are taken row by row, so that neighbouring pieces share their weights.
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
    SharedWeights weights;
    std::array<Extended, kMaxDegree + 1> x;
    std::array<Extended, kMaxDegree + 1> y;
    for (int row = 0; row < kSampleRows; ++row) {
        for (int k = 1; k <= pieces; ++k) {
            const Weights& alpha = weights.fitting(pieceParameter(k, row), k, p);
            s.SampleX[row][k - 1] = deBoor(level0.xFrom(k - p), x, alpha, p);
            s.SampleY[row][k - 1] = deBoor(level0.yFrom(k - p), y, alpha, p);
        }
    }
}

}  // namespace telvor
