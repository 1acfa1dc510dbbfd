#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "state/editor_state.h"

namespace telvor::testing {

// A reset editor state holding the given points. Heap-allocated: the sample table is large.
inline std::unique_ptr<EditorState> MakeState(const std::vector<TPoint>& points,
                                              int curveType = 0) {
    auto s = std::make_unique<EditorState>();
    ResetState(*s);
    s->E2 = kResetE2;
    AppendPoints(*s, points);
    s->CurveType = curveType;
    return s;
}

// A row's description as the name of a parameterised test: letters and digits only.
inline std::string RowName(std::string description) {
    for (char& c : description) {
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return description;
}

inline bool SameBits(long double a, long double b) {
    return std::memcmp(&a, &b, 10) == 0;
}

// Random points inside the drawing area; with distinctX no two share an x coordinate.
inline std::vector<TPoint> RandomPoints(std::mt19937& rng, int count, bool distinctX) {
    std::uniform_int_distribution<int> xs(0, kDrawingWidth - 1);
    std::uniform_int_distribution<int> ys(0, kDrawingHeight - 1);
    std::vector<TPoint> points;
    while (static_cast<int>(points.size()) < count) {
        const TPoint p{xs(rng), ys(rng)};
        const bool clash =
            std::any_of(points.begin(), points.end(), [&](TPoint q) { return q.X == p.X; });
        if (!distinctX || !clash) {
            points.push_back(p);
        }
    }
    return points;
}

}  // namespace telvor::testing
