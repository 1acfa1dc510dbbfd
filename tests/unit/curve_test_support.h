#pragma once

#include <random>
#include <vector>

#include "state/editor_state.h"
#include "test_support.h"

namespace telvor::testing {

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

// The point sets of the Bezier curve's tests and of the C2 spline's.
inline std::vector<std::vector<TPoint>> BezierPointSets() {
    return SpreadAndCrowdedPointSets(31337, {200, 150});
}

inline std::vector<std::vector<TPoint>> C2SplinePointSets() {
    return SpreadAndCrowdedPointSets(8086, {400, 300});
}

}  // namespace telvor::testing
