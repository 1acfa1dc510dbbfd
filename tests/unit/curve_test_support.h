#pragma once

#include <random>
#include <vector>

#include "state/editor_state.h"
#include "test_support.h"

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

// Points in a few pixels' square around `corner`: many coincide or share x.
inline std::vector<TPoint> CrowdedPoints(std::mt19937& rng, int count, TPoint corner) {
    std::uniform_int_distribution<int> offset(0, 3);
    std::vector<TPoint> points;
    for (int i = 0; i < count; ++i) {
        points.push_back({corner.X + offset(rng), corner.Y + offset(rng)});
    }
    return points;
}

// Spread out and crowded point sets of every size from 2 to 41, the same ones for one seed.
inline std::vector<std::vector<TPoint>> SpreadAndCrowdedPointSets(unsigned seed, TPoint corner) {
    std::mt19937 rng(seed);
    std::vector<std::vector<TPoint>> sets;
    for (int count = 2; count <= kMaxPoints; ++count) {
        sets.push_back(RandomPoints(rng, count, false));
        sets.push_back(CrowdedPoints(rng, count, corner));
    }
    return sets;
}

}  // namespace telvor::testing
