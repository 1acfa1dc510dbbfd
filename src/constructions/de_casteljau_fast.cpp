#include "constructions/de_casteljau.h"

namespace telvor {
namespace {

// One step: the point at u on the segment from a to b, (1 - u) a + b u.
inline Extended between(Extended a, Extended b, double u, Extended rest) {
    return rest * a + b * u;
}

// Lowers b from level r (entries 0..top) to level r + Levels (entries 0..top - Levels) in one
// sweep. Entry j of level r enters, and the entries it completes above follow at once: index
// j - 1 on level r + 1, j - 2 on level r + 2, and so on. The last entry of each level stays in
// a register (carry), so only the top level is written back, into slot j - Levels, which level
// r no longer needs. Every entry is the same step from the same two values as level by level.
template <int Levels>
void lowerLevels(CasteljauLevel& b, int top, double u, Extended rest) {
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

}  // namespace

// Three levels per sweep is what the eight x87 registers hold without spilling.
void CasteljauPointFast(CasteljauLevel& b, int n, double u) {
    const Extended rest = 1.0L - u;
    int top = n;
    for (; top >= 3; top -= 3) {
        lowerLevels<3>(b, top, u, rest);
    }
    for (; top >= 1; top -= 1) {
        lowerLevels<1>(b, top, u, rest);
    }
}

}  // namespace telvor
