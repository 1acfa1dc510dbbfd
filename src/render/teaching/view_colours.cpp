#include "render/teaching/view_colours.h"

#include <array>
#include <cstddef>

namespace telvor {
namespace {

std::uint8_t between(std::uint8_t from, std::uint8_t to, int step, int steps) {
    return static_cast<std::uint8_t>(from + (to - from) * step / steps);
}

}  // namespace

Color LevelColour(int level, int levels) {
    constexpr Color kNear{140, 200, 155};
    constexpr Color kFar{240, 170, 110};
    const int steps = levels > 1 ? levels - 1 : 1;
    return {between(kNear.r, kFar.r, level, steps), between(kNear.g, kFar.g, level, steps),
            between(kNear.b, kFar.b, level, steps)};
}

Color BlendColour(int i) {
    constexpr std::array<Color, 4> kColours{{
        {0, 150, 160},   // teal
        {120, 90, 210},  // violet
        {210, 120, 30},  // amber
        {60, 160, 60},   // green
    }};
    return kColours[static_cast<std::size_t>(i % 4)];
}

Color FunctionColour(int i) {
    constexpr std::array<Color, 6> kColours{{
        {0, 150, 160},
        {210, 120, 30},
        {120, 90, 210},
        {60, 160, 60},
        {200, 80, 140},
        {140, 120, 60},
    }};
    return kColours[static_cast<std::size_t>(i % 6)];
}

Color Lighter(Color colour, int percent) {
    return {between(colour.r, 255, percent, 100), between(colour.g, 255, percent, 100),
            between(colour.b, 255, percent, 100)};
}

}  // namespace telvor
