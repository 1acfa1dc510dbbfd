#pragma once

#include <cassert>

#include "state/point.h"

namespace telvor {

inline constexpr int kMaxPoints = 41;

// The point list: slots 0..40 for control points, two spare slots in front (-2, -1) and two
// behind the last possible point (41, 42) for the end copies that some constructions make.
class PointSlots {
  public:
    static constexpr int kFirstSlot = -2;
    static constexpr int kLastSlot = kMaxPoints + 1;

    // Always inline: the sanitizers' checks would otherwise make it too large for the inliner,
    // and a call for every point read would slow the fuzzing builds' constructions down.
    [[gnu::always_inline]] TPoint& operator[](int slot) {
        assert(slot >= kFirstSlot && slot <= kLastSlot);
        return slots_[slot - kFirstSlot];
    }
    [[gnu::always_inline]] const TPoint& operator[](int slot) const {
        assert(slot >= kFirstSlot && slot <= kLastSlot);
        return slots_[slot - kFirstSlot];
    }

  private:
    // A built-in array: the sanitizer builds check its every index inline (UndefinedBehavior-
    // Sanitizer's array bounds), also in the constructions' innermost loops.
    TPoint slots_[kLastSlot - kFirstSlot + 1]{};
};

}  // namespace telvor
