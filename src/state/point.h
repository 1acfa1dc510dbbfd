#pragma once

#include <cstdint>

namespace telvor {

// A control point in pixels of the drawing area, origin top-left, y downwards.
struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

inline bool operator==(TPoint a, TPoint b) {
    return a.X == b.X && a.Y == b.Y;
}

// How far from the origin a point from a file or the command line may lie: far enough for any
// drawing, near enough that no difference of coordinates overflows.
inline constexpr std::int32_t kCoordinateLimit = 1000000;

}  // namespace telvor
