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

}  // namespace telvor
