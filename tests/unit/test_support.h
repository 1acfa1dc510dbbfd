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

// The state as the user first sees it, holding the given points, with the curve type given and
// the markers off. Heap-allocated: the sample table is large.
inline std::unique_ptr<EditorState> MakeState(const std::vector<TPoint>& points,
                                              int curveType = 0) {
    std::unique_ptr<EditorState> s = FirstSeenState();
    s->Riad = false;  // the tests draw the markers where they ask for them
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

// Random points with coordinates in [lowest, highest] for x and for y; with distinctX no two
// share an x coordinate.
inline std::vector<TPoint> RandomPointsWithin(std::mt19937& rng, int count, bool distinctX,
                                              TPoint lowest, TPoint highest) {
    std::uniform_int_distribution<int> xs(lowest.X, highest.X);
    std::uniform_int_distribution<int> ys(lowest.Y, highest.Y);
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

// Random points inside the drawing area; with distinctX no two share an x coordinate.
inline std::vector<TPoint> RandomPoints(std::mt19937& rng, int count, bool distinctX) {
    return RandomPointsWithin(rng, count, distinctX, {0, 0},
                              {kDrawingWidth - 1, kDrawingHeight - 1});
}

}  // namespace telvor::testing
