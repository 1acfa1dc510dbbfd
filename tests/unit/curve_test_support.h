#pragma once

#include "state/editor_state.h"

namespace telvor::testing {

// Puts far-off points into every slot that is not a control point, so that a construction
// reading past its points gives another result than one that does not.
inline void PoisonSpareSlots(EditorState& s) {
    for (int slot = PointSlots::kFirstSlot; slot <= PointSlots::kLastSlot; ++slot) {
        if (slot < 0 || slot > s.LastIndex) {
            s.Points[slot] = TPoint{-7777 - slot, 99991 + slot};
        }
    }
}

// Fills the whole sample table with one value, to see what a construction leaves untouched.
inline void FillSamples(EditorState& s, Extended value) {
    for (int t = 0; t < kSampleRows; ++t) {
        for (int k = 0; k < kSampleColumns; ++k) {
            s.SampleX[t][k] = value;
            s.SampleY[t][k] = value;
        }
    }
}

}  // namespace telvor::testing
