#pragma once

#include <array>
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

    TPoint& operator[](int slot) {
        assert(slot >= kFirstSlot && slot <= kLastSlot);
        return slots_[static_cast<std::size_t>(slot - kFirstSlot)];
    }
    const TPoint& operator[](int slot) const {
        assert(slot >= kFirstSlot && slot <= kLastSlot);
        return slots_[static_cast<std::size_t>(slot - kFirstSlot)];
    }

  private:
    std::array<TPoint, kLastSlot - kFirstSlot + 1> slots_{};
};

}  // namespace telvor
