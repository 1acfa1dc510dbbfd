/*
 * Supplies the views' colours in two ways: by mixing two colours channel by channel in whole
 * numbers, and by looking an index up in a palette that starts over at its end.
 */
#include "render/teaching/view_colours.h"

#include <array>
#include <cstddef>

namespace telvor {
namespace {

// The difference is a signed int, so a channel may also fall: from 200 to 100, step 1 of 4 gives
// 175. A step outside 0..steps could leave the eight-bit range and wrap.
std::uint8_t between(std::uint8_t from, std::uint8_t to, int step, int steps) {
    return static_cast<std::uint8_t>(from + (to - from) * step / steps);
}

}  // namespace

Color LevelColour(int level, int levels) {
    constexpr Color kNear{0, 140, 90};
    constexpr Color kFar{200, 70, 110};
    // A single level would make the divisor 0; with 1 instead, level 0 gets kNear.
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
    // Index 5 gives colour 1. The index must not be negative, since a negative remainder would
    // become a huge one in the cast.
    return kColours[static_cast<std::size_t>(i % 4)];
}

Color FunctionColour(int i) {
    constexpr std::array<Color, kFunctionColours> kColours{{
        {0, 150, 160},   // teal
        {210, 110, 0},   // orange
        {120, 90, 210},  // violet
        {50, 150, 50},   // green
        {200, 60, 140},  // magenta
        {140, 110, 50},  // brown
        {30, 110, 220},  // blue
        {220, 40, 40},   // red
        {70, 70, 110},   // slate
        {0, 100, 80},    // dark green
    }};
    return kColours[static_cast<std::size_t>(i % kFunctionColours)];
}

Color Lighter(Color colour, int percent) {
    return {between(colour.r, 255, percent, 100), between(colour.g, 255, percent, 100),
            between(colour.b, 255, percent, 100)};
}

}  // namespace telvor
