/*
 * A colour of three 8-bit channels, black unless set, equal to another only when every channel
 * matches.
 */
#pragma once

#include <cstdint>

namespace telvor {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

inline bool operator==(Color a, Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

}  // namespace telvor
