#pragma once

#include <algorithm>
#include <cstdint>

namespace telvor {
namespace line_detail {

__extension__ typedef __int128 i128;
__extension__ typedef unsigned __int128 u128;

inline std::uint64_t distance(std::int64_t a, std::int64_t b) {
    // Unsigned arithmetic wraps, which gives the exact distance of any two 64-bit values.
    return b >= a ? static_cast<std::uint64_t>(b) - static_cast<std::uint64_t>(a)
                  : static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b);
}

// Pixel i (0 <= i < run) of a line lies at major0 + majorStep * i along its major axis and at
// minor0 + minorStep * round(i * rise / run) along the other, halves rounded towards the end.
// Only the pixels with 0 <= major < majorLimit and 0 <= minor < minorLimit are plotted, and
// only about that many are visited, however long the line is.
template <class Plot>
void walk(std::int64_t major0, int majorStep, std::uint64_t run, int majorLimit,
          std::int64_t minor0, int minorStep, std::uint64_t rise, int minorLimit, Plot&& plot) {
    i128 lo = 0;
    i128 hi = static_cast<i128>(run) - 1;
    const i128 m0 = major0;
    if (majorStep > 0) {
        lo = std::max(lo, -m0);
        hi = std::min(hi, majorLimit - 1 - m0);
    } else {
        lo = std::max(lo, m0 - (majorLimit - 1));
        hi = std::min(hi, m0);
    }
    const i128 n0 = minor0;
    i128 offLo = minorStep > 0 ? -n0 : n0 - (minorLimit - 1);
    const i128 offHi = minorStep > 0 ? minorLimit - 1 - n0 : n0;
    offLo = std::max<i128>(offLo, 0);
    if (lo > hi || offLo > offHi || (rise == 0 && offLo > 0)) {
        return;
    }
    if (rise != 0) {
        // The steps whose minor offset can fall in [offLo, offHi], found in extended precision
        // and widened well beyond its rounding error; each pixel is tested exactly below.
        const long double slope = static_cast<long double>(run) / static_cast<long double>(rise);
        const long double first = (static_cast<long double>(offLo) - 0.5L) * slope - 8.0L;
        const long double last = (static_cast<long double>(offHi) + 0.5L) * slope + 8.0L;
        if (first > static_cast<long double>(hi) || last < static_cast<long double>(lo)) {
            return;
        }
        if (first > static_cast<long double>(lo)) {
            lo = static_cast<i128>(first);
        }
        if (last < static_cast<long double>(hi)) {
            hi = static_cast<i128>(last);
        }
    }
    // From here on every quantity fits 64 bits: the steps are at most the area's width or height,
    // the offset at most rise, the remainder below run, and no test below can overflow.
    const u128 start = static_cast<u128>(lo);
    std::uint64_t quotient = static_cast<std::uint64_t>(start * rise / run);
    std::uint64_t remainder = static_cast<std::uint64_t>(start * rise % run);
    // remainder + rise >= run exactly when remainder >= fall.
    const std::uint64_t fall = run - rise;
    const auto lowest = static_cast<std::uint64_t>(offLo);
    const auto highest = static_cast<std::uint64_t>(offHi);
    int major = static_cast<int>(m0 + majorStep * lo);
    for (int steps = static_cast<int>(hi - lo); steps >= 0; --steps) {
        // 2 remainder >= run, written so that it cannot overflow.
        const std::uint64_t offset = quotient + (remainder >= run - remainder ? 1 : 0);
        if (offset >= lowest && offset <= highest) {
            plot(major, static_cast<int>(n0 + minorStep * static_cast<i128>(offset)));
        }
        major += majorStep;
        if (remainder >= fall) {
            remainder -= fall;
            ++quotient;
        } else {
            remainder += rise;
        }
    }
}

// The same pixels for a line whose two ends lie inside the area, so that every pixel does:
// no clipping, and the minor offset advances by an error term instead of a division.
template <class Plot>
void walkInside(int major0, int majorStep, int run, int minor0, int minorStep, int rise,
                Plot&& plot) {
    int minor = minor0;
    int remainder = 0;  // i * rise mod run
    for (int i = 0; i < run; ++i) {
        plot(major0 + majorStep * i, 2 * remainder >= run ? minor + minorStep : minor);
        remainder += rise;
        if (remainder >= run) {
            remainder -= run;
            minor += minorStep;
        }
    }
}

}  // namespace line_detail

// Calls plot(x, y) for each pixel of the line from (x0, y0) to (x1, y1), without the end pixel,
// that lies in [0, width) x [0, height). A line that ends where it starts has no pixel.
template <class Plot>
void ForEachLinePixel(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, int width,
                      int height, Plot&& plot) {
    const std::uint64_t dx = line_detail::distance(x0, x1);
    const std::uint64_t dy = line_detail::distance(y0, y1);
    const int stepX = x1 >= x0 ? 1 : -1;
    const int stepY = y1 >= y0 ? 1 : -1;
    if (dx == 0 && dy == 0) {
        return;
    }
    const bool inside = x0 >= 0 && x0 < width && y0 >= 0 && y0 < height && x1 >= 0 && x1 < width &&
                        y1 >= 0 && y1 < height;
    if (inside) {
        const int run = static_cast<int>(dx >= dy ? dx : dy);
        const int rise = static_cast<int>(dx >= dy ? dy : dx);
        if (dx >= dy) {
            line_detail::walkInside(static_cast<int>(x0), stepX, run, static_cast<int>(y0), stepY,
                                    rise, plot);
        } else {
            line_detail::walkInside(static_cast<int>(y0), stepY, run, static_cast<int>(x0), stepX,
                                    rise, [&plot](int y, int x) { plot(x, y); });
        }
        return;
    }
    if (dx >= dy) {
        line_detail::walk(x0, stepX, dx, width, y0, stepY, dy, height, plot);
    } else {
        line_detail::walk(y0, stepY, dy, height, x0, stepX, dx, width,
                          [&plot](int y, int x) { plot(x, y); });
    }
}

// The pixels of ForEachLinePixel for a line whose two ends lie inside a picture of 32-bit pixels
// with rows `stride` apart, painted in `color`. The pointer steps along the major axis and, where
// the rounded offset round(i * rise / run) grows, across: twice the fraction plus one half is
// kept as 2 (i * rise) mod 2 run + run, so a half rounds towards the end as there.
inline void PaintInsideLine(std::uint32_t* origin, std::ptrdiff_t stride, int x0, int y0, int x1,
                            int y1, std::uint32_t color) {
    const int dx = x1 >= x0 ? x1 - x0 : x0 - x1;
    const int dy = y1 >= y0 ? y1 - y0 : y0 - y1;
    const std::ptrdiff_t stepX = x1 >= x0 ? 1 : -1;
    const std::ptrdiff_t stepY = y1 >= y0 ? stride : -stride;
    const bool xMajor = dx >= dy;
    const int run = xMajor ? dx : dy;
    const int rise = xMajor ? dy : dx;
    const std::ptrdiff_t along = xMajor ? stepX : stepY;
    const std::ptrdiff_t across = xMajor ? stepY : stepX;
    std::uint32_t* pixel = origin + y0 * stride + x0;
    int twiceFraction = run;
    for (int i = 0; i < run; ++i) {
        *pixel = color;
        pixel += along;
        twiceFraction += 2 * rise;
        if (twiceFraction >= 2 * run) {
            twiceFraction -= 2 * run;
            pixel += across;
        }
    }
}

}  // namespace telvor
