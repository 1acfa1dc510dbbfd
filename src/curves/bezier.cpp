#include "curves/bezier.h"

#include <algorithm>
#include <array>

#include "curves/abscissa.h"
#include "parallel/split_rows.h"

namespace telvor {
namespace {

using Level = std::array<Extended, kMaxPoints>;

// One de Casteljau step: the point at u on the segment from a to b, (1 - u) a + b u.
inline Extended between(Extended a, Extended b, double u, Extended rest) {
    return rest * a + b * u;
}

// Lowers b from level r (entries 0..top) to level r + Levels (entries 0..top - Levels) in one
// sweep. Entry j of level r enters, and the entries it completes above follow at once: index
// j - 1 on level r + 1, j - 2 on level r + 2, and so on. The last entry of each level stays in
// a register (carry), so only the top level is written back, into slot j - Levels, which level
// r no longer needs. Every entry is the same step from the same two values as level by level.
template <int Levels>
void lowerLevels(Level& b, int top, double u, Extended rest) {
    std::array<Extended, Levels> carry;
    carry[0] = b[0];
    // The first entries do not reach the top level yet.
    for (int j = 1; j < Levels; ++j) {
        Extended entry = b[j];
        for (int l = 0; l < j; ++l) {
            const Extended above = between(carry[l], entry, u, rest);
            carry[l] = entry;
            entry = above;
        }
        carry[j] = entry;
    }
    for (int j = Levels; j <= top; ++j) {
        Extended entry = b[j];
        for (int l = 0; l < Levels; ++l) {
            const Extended above = between(carry[l], entry, u, rest);
            carry[l] = entry;
            entry = above;
        }
        b[j - Levels] = entry;
    }
}

// Levels 1..n from level 0 in b; the point on the curve is left in b[0]. Three levels per sweep
// is what the eight x87 registers hold without spilling.
void deCasteljau(Level& b, int n, double u, Extended rest) {
    int top = n;
    for (; top >= 3; top -= 3) {
        lowerLevels<3>(b, top, u, rest);
    }
    for (; top >= 1; top -= 1) {
        lowerLevels<1>(b, top, u, rest);
    }
}

// Rows first..end-1 of the curve: x and y are independent and run one after the other.
void sampleRows(const Level& controlX, const Level& controlY, int n, int first, int end,
                EditorState& s) {
    for (int t = first; t < end; ++t) {
        const double u = RowParameter(t);
        const Extended rest = 1.0L - u;
        Level bx;
        std::copy_n(controlX.begin(), n + 1, bx.begin());
        deCasteljau(bx, n, u, rest);
        s.SampleX[t][0] = bx[0];
        Level by;
        std::copy_n(controlY.begin(), n + 1, by.begin());
        deCasteljau(by, n, u, rest);
        s.SampleY[t][0] = by[0];
    }
}

}  // namespace

// Plan, for each of the 101 parameters u = t / 100 (rounded to double):
//  1. level 0 holds the control points;
//  2. level r from level r - 1: b_i := (1 - u) b_i + b_{i+1} u for i = 0..n - r, in extended,
//     with 1 - u formed in extended;
//  3. the single point of level n is the sample.
// The rows are independent: two threads share them.
void Bezier(EditorState& s) {
    const int n = s.LastIndex;
    s.SegmentCount = 1;

    Level controlX;
    Level controlY;
    for (int i = 0; i <= n; ++i) {
        controlX[i] = s.Points[i].X;
        controlY[i] = s.Points[i].Y;
    }
    SplitRows(kSampleRows,
              [&](int first, int end) { sampleRows(controlX, controlY, n, first, end, s); });
}

}  // namespace telvor
