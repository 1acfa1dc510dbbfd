#include "render/views/view_colours.h"

#include <array>
#include <cstddef>

namespace telvor {
namespace {

std::uint8_t between(std::uint8_t from, std::uint8_t to, int step, int steps) {
    return static_cast<std::uint8_t>(from + (to - from) * step / steps);
}

}  // namespace

Color ComparedColour(int curveType) {
    // Any two of them may be drawn together (any curve may be the current one): every pair, and
    // each against the picture's blue, red, olive and black, differs by at least 26 in
    // CIEDE2000, and by at least 14 as seen with protanopia or deuteranopia; each has a contrast
    // of at least 3:1 on white. tests/colours/colour_search.cpp found them.
    constexpr std::array<Color, 8> kColours{{
        {90, 50, 0},      // Lagrange: brown
        {240, 55, 150},   // Newton: pink
        {0, 170, 105},    // Bezier: green
        {30, 80, 65},     // C2-Spline: dark green
        {25, 155, 170},   // Kardinal spline: teal
        {100, 130, 255},  // Beta spline: light blue
        {115, 105, 110},  // B-spline: grey
        {85, 0, 70},      // Ciastkova BK: aubergine
    }};
    return kColours[static_cast<std::size_t>(curveType - 1)];
}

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
