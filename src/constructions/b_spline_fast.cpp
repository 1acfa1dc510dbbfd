// The B-spline's table fill in its fast form: de Boor's levels made several at a time, with the
// weights and the entries made from copies of an end point shared by the pieces of a row. Every
// sample is bit for bit the point of BSplineAt.

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "constructions/b_spline.h"

namespace telvor {
namespace {

// Level 0 of de Boor's table: the lengthened control polygon, indices -kMaxDegree up to
// (kMaxPoints - 1) + kMaxDegree, one coordinate after the other.
class LevelZero {
  public:
    LevelZero(const ConstructionInputs& in, int degree) {
        for (int j = -degree; j <= in.LastIndex + degree; ++j) {
            const TPoint p = EndCopied(in, j);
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

// The levels of one piece are counted in columns: entry (r, i), level r = 0..p and column
// i = r..p, is de Boor's d[r][k - p + i]. Column i of level 0 is the polygon's point k - p + i.
constexpr int kColumns = kMaxDegree + 1;
// Up to three columns past p hold entries that no real entry reads (see sweepEpilogue).
constexpr int kReach = kColumns + 3;
// The arrays of the sweeps are plain: the sanitizer and fuzzing builds check every index of a
// standard array, and the fuzzer traces each check, which made the sweeps a hundred times slower
// there than the rest of the program.
//
// The entries of one level by column.
using Level = Extended[kReach];

// The weights of one sample: alpha[r][i] for entry (r, i), and 0 at every other (r, i).
using Weights = double[kColumns][kReach];

void weightsOf(double t, int k, int p, Weights& alpha) {
    for (int r = 1; r <= p; ++r) {
        for (int i = r; i <= p; ++i) {
            alpha[r][i] = DeBoorWeight(t, k - p + i, p, r);
        }
    }
}

// De Boor's entries of one coordinate for a polygon whose level 0 is one point throughout, with
// one sample's weights: entry (r, i) for the columns i = first..last and the levels r up to
// i - first, made level by level (the entries of a level are independent of each other) and kept
// column by column. Entries never made are 0.
class CopyEntries {
  public:
    const Extended* column(int i) const { return &entries_[index(0, i)]; }
    Extended at(int r, int i) const { return entries_[index(r, i)]; }

    void make(Extended point, const Weights& alpha, int first, int last) {
        for (int i = first; i <= last; ++i) {
            entries_[index(0, i)] = point;
        }
        for (int r = 1; r <= last - first; ++r) {
            Extended left = at(r - 1, first + r - 1);
            for (int i = first + r; i <= last; ++i) {
                const Extended right = at(r - 1, i);
                entries_[index(r, i)] = DeBoorStep(alpha[r][i], left, right);
                left = right;
            }
        }
    }

  private:
    static std::size_t index(int r, int i) { return static_cast<std::size_t>(i * kColumns + r); }

    Extended entries_[kReach * kColumns]{};
};

// One coordinate of one piece. Piece k reads the polygon at k - p..k: its columns 0..p - k are
// copies of the first point and its columns from L + p - k on copies of the last. Entry (r, i) is
// made from the columns i - r..i of level 0, so the entries with i <= p - k (the front) and those
// with i - r >= L + p - k (the back) are made from copies of one end point alone: with the same
// weights they are the same in every piece. A piece may take them from entries made once for
// the pieces of a row that share their weights.
struct Piece {
    const Extended* level0;  // columns 0..p
    const Weights& alpha;
    int p;
    int lastFront;  // entries with i <= lastFront are taken from `front`; none when negative
    const CopyEntries* front;
    int firstBack;  // entries with i - r >= firstBack are taken from `back`; none beyond p
    const CopyEntries* back;
};

// Sweeps make levels r..r+K-1 of one piece in one pass over the columns. At each column the
// entry of each level follows from the one just made below it and the one below-left, carried
// from the previous column: each entry is the same step from the same two values as level by
// level, and only the top level is stored, into `top`, which may be `below` itself (column i of
// the level below is read before column i of the top is written). The carries of K = 4 levels
// fit the eight x87 registers; the sweeps are written so that GCC keeps them there, without a
// branch that joins two paths while they are live.

// Every level of a sweep at the columns first..last, first <= last. (A loop that can run zero
// times would join two paths with the carries live.)
template <int K>
void sweepColumns(const Weights& alpha, int r, int first, int last, const Extended* below,
                  Extended* top, Extended (&carry)[K]) {
    int i = first;
    do {
        Extended entry = below[i];
        for (int l = 0; l < K; ++l) {
            const Extended above = DeBoorStep(alpha[r + l][i], carry[l], entry);
            carry[l] = entry;
            entry = above;
        }
        top[i] = entry;
    } while (++i <= last);
}

// The epilogue of a sweep that reaches the back, which takes level r + l from column
// firstBack + r + l on: column firstBack + r - 1 + e has the levels r + e..r + K - 1, and the
// one below the lowest is the back's. The levels end one column apart. Columns past p have
// weight 0, so that the epilogue always has K columns; no real entry reads them.
template <int K>
void sweepEpilogue(const Piece& piece, int r, Extended* top, Extended (&carry)[K]) {
    for (int e = 0; e < K; ++e) {
        const int i = piece.firstBack + r - 1 + e;
        Extended entry = piece.back->at(r + e - 1, i);
        for (int l = e; l < K; ++l) {
            const Extended above = DeBoorStep(piece.alpha[r + l][i], carry[l], entry);
            carry[l] = entry;
            entry = above;
        }
        top[i] = entry;
    }
}

// A sweep from the triangle's edge: level r + l has the columns r + l..p, so in the prologue,
// columns r..r+K-2, the levels begin one column apart. K < firstBack leaves a column between
// the prologue and the epilogue.
template <int K>
void sweepFromEdge(const Piece& piece, int r, const Extended* below, Extended* top) {
    const Weights& alpha = piece.alpha;
    Extended carry[K];
    carry[0] = below[r - 1];
    for (int j = 0; j < K - 1; ++j) {
        Extended entry = below[r + j];
        for (int l = 0; l <= j; ++l) {
            const Extended above = DeBoorStep(alpha[r + l][r + j], carry[l], entry);
            carry[l] = entry;
            entry = above;
        }
        carry[j + 1] = entry;
    }
    sweepColumns<K>(alpha, r, r + K - 1, std::min(piece.p, piece.firstBack + r - 2), below, top,
                    carry);
    if (piece.firstBack + r - 1 <= piece.p) {
        sweepEpilogue<K>(piece, r, top, carry);
    }
}

// A sweep that starts right of the front, whose last column holds the carries. Every level is
// made from the column after it on: entries left of a level's first column have weight 0, so they
// are finite copies of the carries, and only such entries read them. L >= 2 (see sampleRows)
// leaves a column between the front and the epilogue. Its last steps stand as in sweepFromEdge:
// taken into one helper, they no longer keep the carries in registers under GCC, and a B-spline
// of degree 40 takes twice the time.
template <int K>
void sweepFromFront(const Piece& piece, int r, const Extended* below, Extended* top) {
    // The front's last column from level r - 1 on, of which `height` levels exist.
    const Extended* left = piece.front->column(piece.lastFront) + (r - 1);
    const int height = piece.lastFront - (r - 1);
    Extended carry[K];
    for (int l = 0; l < K; ++l) {
        carry[l] = left[std::min(l, height)];
    }
    sweepColumns<K>(piece.alpha, r, piece.lastFront + 1, std::min(piece.p, piece.firstBack + r - 2),
                    below, top, carry);
    if (piece.firstBack + r - 1 <= piece.p) {
        sweepEpilogue<K>(piece, r, top, carry);
    }
}

template <int K>
void sweep(const Piece& piece, int r, const Extended* below, Extended* top) {
    if (r - 1 <= piece.lastFront) {
        sweepFromFront<K>(piece, r, below, top);
    } else {
        sweepFromEdge<K>(piece, r, below, top);
    }
}

// `levels` levels from level r on, in one sweep.
void sweepLevels(int levels, const Piece& piece, int r, const Extended* below, Extended* top) {
    switch (levels) {
        case 4:
            sweep<4>(piece, r, below, top);
            break;
        case 3:
            sweep<3>(piece, r, below, top);
            break;
        case 2:
            sweep<2>(piece, r, below, top);
            break;
        default:
            sweep<1>(piece, r, below, top);
            break;
    }
}

// Levels per sweep: GCC keeps the carries of four in the eight x87 registers; clang's allocator
// (the fuzzing builds) spills from the fourth on and does better with three.
#if defined(__clang__)
constexpr int kLevelsPerSweep = 3;
#else
constexpr int kLevelsPerSweep = 4;
#endif

// The piece's sample, entry (p, p) of x and of y: levels 1..p from level 0, kLevelsPerSweep levels
// per sweep (fewer near the back, so that a sweep has a column before the back's). The sweeps of x
// and y alternate: each sweep waits for the one before it of its own coordinate, and the other
// coordinate's fills the wait.
std::pair<Extended, Extended> deBoor(const Piece& x, const Piece& y, Level& workX, Level& workY) {
    const int p = x.p;
    const Extended* belowX = x.level0;
    const Extended* belowY = y.level0;
    for (int r = 1; r <= p;) {
        const int levels = std::min({kLevelsPerSweep, x.firstBack - 1, p - r + 1});
        sweepLevels(levels, x, r, belowX, workX);
        sweepLevels(levels, y, r, belowY, workY);
        belowX = workX;
        belowY = workY;
        r += levels;
    }
    return {belowX[p], belowY[p]};
}

}  // namespace

// The pieces of a row whose parameters have the same fraction t - t_k (those whose k lie in the
// same binade) have the same weights: t - t_j is exact in extended (t is a double from 1 to 80, a
// multiple of 2^-52, and |t - t_j| < 128 needs at most 59 bits). Such a group shares its weights,
// and where three or more of its pieces have a front or a back, the entries made from copies of
// one end point: for fewer, making them costs more than it saves.
void BSplineRowsFast(const ConstructionInputs& in, int p, int first, int end, Curve& out) {
    const LevelZero level0(in, p);
    const int pieces = in.LastIndex + p - 1;
    const int lastPoint = in.LastIndex;
    Weights alpha{};
    auto ends = std::make_unique<std::array<CopyEntries, 4>>();  // front x, y; back x, y
    Level workX;
    Level workY;
    for (int row = first; row < end; ++row) {
        const Extended offset = BSplineRowOffset(row);
        for (int k = 1; k <= pieces;) {
            const double t = BSplineParameter(offset, k);
            const Extended fraction = Extended{t} - BSplineKnot(k);
            int last = k;
            while (last < pieces &&
                   Extended{BSplineParameter(offset, last + 1)} - BSplineKnot(last + 1) ==
                       fraction) {
                ++last;
            }
            weightsOf(t, k, p, alpha);
            // Piece k has a front reaching past column 0 when k <= p - 1 and a back reaching left
            // of column p when k >= L + 1; the front is widest at the group's first piece, the
            // back at its last. With two points (L = 1), and for a back from column 1 on (the
            // last piece), a sweep would have no column of its own: such pieces share nothing.
            const bool shareFront = lastPoint >= 2 && std::min(last, p - 1) - k >= 2;
            const bool shareBack = lastPoint >= 2 && last - std::max(k, lastPoint + 1) >= 2;
            if (shareFront) {
                (*ends)[0].make(in.Points[0].X, alpha, 0, p - k);
                (*ends)[1].make(in.Points[0].Y, alpha, 0, p - k);
            }
            if (shareBack) {
                (*ends)[2].make(in.Points[lastPoint].X, alpha, lastPoint + p - last, p);
                (*ends)[3].make(in.Points[lastPoint].Y, alpha, lastPoint + p - last, p);
            }
            for (; k <= last; ++k) {
                const int lastFront = shareFront ? p - k : -1;
                const int firstBack =
                    shareBack && lastPoint + p - k >= 2 ? lastPoint + p - k : p + 1;
                const Piece x{level0.xFrom(k - p), alpha,     p,          lastFront,
                              &(*ends)[0],         firstBack, &(*ends)[2]};
                const Piece y{level0.yFrom(k - p), alpha,     p,          lastFront,
                              &(*ends)[1],         firstBack, &(*ends)[3]};
                const auto [sampleX, sampleY] = deBoor(x, y, workX, workY);
                out.SampleX[row][k - 1] = sampleX;
                out.SampleY[row][k - 1] = sampleY;
            }
        }
    }
}

}  // namespace telvor
