#pragma once

#include <cstdlib>

#include "state/point.h"

namespace telvor {

inline constexpr int kMaxPoints = 41;

// The point list: slots 0..40 for control points. Slots above LastIndex hold stale values.
class PointSlots {
  public:
    static constexpr int kFirstSlot = 0;
    static constexpr int kLastSlot = kMaxPoints - 1;

    // Always inline: the sanitizers' checks would otherwise make it too large for the inliner,
    // and a call for every point read would slow the fuzzing builds' constructions down.
    [[gnu::always_inline]] TPoint& operator[](int slot) {
        checkSlot(slot);
        return slots_[slot - kFirstSlot];
    }
    [[gnu::always_inline]] const TPoint& operator[](int slot) const {
        checkSlot(slot);
        return slots_[slot - kFirstSlot];
    }

  private:
    // The builds with checked containers (sanitizers, fuzzing) and debug builds stop at a slot
    // outside the list: AddressSanitizer cannot see an index that stays inside the state.
    [[gnu::always_inline]] static void checkSlot([[maybe_unused]] int slot) {
#if defined(_GLIBCXX_ASSERTIONS) || !defined(NDEBUG)
        if (slot < kFirstSlot || slot > kLastSlot) {
            std::abort();
        }
#endif
    }

    TPoint slots_[kLastSlot - kFirstSlot + 1]{};
};

}  // namespace telvor
