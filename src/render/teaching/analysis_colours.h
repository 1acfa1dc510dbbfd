#pragma once

#include "state/color.h"

namespace telvor {

// The colours of the analysis views, each at least 3:1 against white and apart from the plain
// picture's blue, red, olive and black (and from each other) by at least 20 in CIEDE2000.
inline constexpr Color kCombColour{0, 128, 128};        // teal, 4.77:1
inline constexpr Color kJointColour{180, 100, 0};       // dark orange, 4.41:1
inline constexpr Color kOsculatingColour{190, 0, 190};  // magenta, 5.34:1
inline constexpr Color kGhostColour{140, 140, 140};     // grey, 3.36:1

}  // namespace telvor
