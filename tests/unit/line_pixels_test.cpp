/*
 * Compares two line rasterisers with a slow reference that works out each column or row of the
 * area by itself in 128-bit arithmetic. One rasteriser hands its pixels to a callback and clips
 * lines with ends anywhere in the 64-bit range; the other writes into a picture and gets only
 * lines with both ends on the area. Both results are gathered into sets of x, y pairs, so the
 * order of drawing does not count. Random lines use fixed seeds, and hand-written cases cover the
 * end pixel, far lines and misses.
 */
#include "raster/line_pixels.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <random>
#include <set>
#include <utility>

namespace telvor {
namespace {

using Pixels = std::set<std::pair<int, int>>;
// Two 64-bit coordinates can differ by up to 2^64 - 1, and the product of two such lengths fits
// only the unsigned 128-bit type.
__extension__ typedef __int128 i128;
__extension__ typedef unsigned __int128 u128;

constexpr int kWidth = 649;
constexpr int kHeight = 441;

Pixels drawn(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    Pixels pixels;
    // A set would hide a pixel drawn twice, so each insertion must be new.
    ForEachLinePixel(x0, y0, x1, y1, kWidth, kHeight,
                     [&](int x, int y) { EXPECT_TRUE(pixels.emplace(x, y).second); });
    return pixels;
}

// The definition, evaluated for every column (or row) of the area on its own: pixel i of a line
// along its longer axis lies at round(i * rise / run) across, halves towards the end.
Pixels expected(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    const i128 dx = static_cast<i128>(x1) - x0;
    const i128 dy = static_cast<i128>(y1) - y0;
    const u128 run = static_cast<u128>(dx < 0 ? -dx : dx);
    const u128 rise = static_cast<u128>(dy < 0 ? -dy : dy);
    // On an exact diagonal either axis gives the same pixels, so the tie may go to x.
    const bool xMajor = run >= rise;
    const u128 length = xMajor ? run : rise;
    const u128 across = xMajor ? rise : run;
    const i128 m0 = xMajor ? x0 : y0;
    const i128 n0 = xMajor ? y0 : x0;
    const int mStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int nStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
    Pixels pixels;
    for (int m = 0; m < (xMajor ? kWidth : kHeight); ++m) {
        // Steps from the start to this column or row, counted in the line's own direction:
        // negative before the start, and `length` at the end pixel, which is left out. A line of
        // length zero skips every pass, so the division below never sees a zero.
        const i128 i = (m - m0) * mStep;
        if (i < 0 || static_cast<u128>(i) >= length) {
            continue;
        }
        const u128 product = static_cast<u128>(i) * across;
        // Rounds to nearest with halves up. From (0,0) to (4,2), step 1 gives product 2: quotient
        // 0, remainder 2, and 2 * 2 >= 4 adds one, so the pixel is (1,1). The sign is applied
        // afterwards, so a line to (4,-2) mirrors this with (1,-1).
        const u128 offset = product / length + (2 * (product % length) >= length ? 1 : 0);
        const i128 n = n0 + nStep * static_cast<i128>(offset);
        if (n >= 0 && n < (xMajor ? kHeight : kWidth)) {
            pixels.emplace(xMajor ? m : static_cast<int>(n), xMajor ? static_cast<int>(n) : m);
        }
    }
    return pixels;
}

TEST(LinePixels, LeaveOutTheEndPixel) {
    EXPECT_EQ(drawn(10, 10, 14, 10), (Pixels{{10, 10}, {11, 10}, {12, 10}, {13, 10}}));
    EXPECT_EQ(drawn(10, 10, 10, 7), (Pixels{{10, 10}, {10, 9}, {10, 8}}));
    EXPECT_EQ(drawn(0, 0, 3, 3), (Pixels{{0, 0}, {1, 1}, {2, 2}}));
    EXPECT_EQ(drawn(5, 5, 6, 5), (Pixels{{5, 5}}));
    EXPECT_TRUE(drawn(5, 5, 5, 5).empty());
}

TEST(LinePixels, MatchTheDefinitionForRandomLines) {
    std::mt19937_64 rng(42);
    for (const std::int64_t reach :
         {std::int64_t{30}, std::int64_t{2000}, std::int64_t{1} << 40, INT64_MAX}) {
        // Negating INT64_MAX would leave out INT64_MIN, the one value without a positive
        // counterpart.
        std::uniform_int_distribution<std::int64_t> far(reach == INT64_MAX ? INT64_MIN : -reach,
                                                        reach);
        std::uniform_int_distribution<std::int64_t> nearX(0, kWidth - 1);
        std::uniform_int_distribution<std::int64_t> nearY(0, kHeight - 1);
        for (int n = 0; n < 300; ++n) {
            // One end inside half of the time, so that most lines cross the area.
            const bool anchored = n % 2 == 0;
            const std::int64_t x0 = anchored ? nearX(rng) : far(rng);
            const std::int64_t y0 = anchored ? nearY(rng) : far(rng);
            const std::int64_t x1 = far(rng);
            const std::int64_t y1 = far(rng);
            ASSERT_EQ(drawn(x0, y0, x1, y1), expected(x0, y0, x1, y1))
                << x0 << "," << y0 << " -> " << x1 << "," << y1;
        }
    }
}

TEST(LinePixels, AFarLineShowsWhereItCrossesTheArea) {
    // The line y = x / 2 from far left to far right, both ends near the 64-bit limits.
    const std::int64_t far = std::int64_t{1} << 61;
    // At x = 0 the step is 2^61 and the rise 2^61, so their product of 2^122 is far beyond 64
    // bits; divided by the run of 2^62 it gives 2^60, which brings y to exactly 0.
    const Pixels pixels = drawn(-far, -far / 2, far, far / 2);
    EXPECT_EQ(pixels, expected(-far, -far / 2, far, far / 2));
    // One pixel for each column, as y reaches only 324 of 440.
    EXPECT_EQ(pixels.size(), static_cast<std::size_t>(kWidth));
    EXPECT_TRUE(pixels.count({0, 0}));
    EXPECT_TRUE(pixels.count({100, 50}));
    EXPECT_TRUE(pixels.count({648, 324}));
}

// Painted straight into a picture, lines with both ends on the area cover the same pixels.
TEST(LinePixels, PaintedInsideMatchTheDefinition) {
    std::mt19937 rng(43);
    std::uniform_int_distribution<int> xs(0, kWidth - 1);
    std::uniform_int_distribution<int> ys(0, kHeight - 1);
    std::uniform_int_distribution<int> nearby(-12, 12);
    std::vector<std::uint32_t> picture(static_cast<std::size_t>(kWidth) * kHeight);
    for (int n = 0; n < 1000; ++n) {
        const int x0 = xs(rng);
        const int y0 = ys(rng);
        // Short lines, as a curve's are, and long ones.
        const bool shortLine = n % 2 == 0;
        // Clamping keeps the end on the area, as the painter is given only such lines here.
        const int x1 = shortLine ? std::clamp(x0 + nearby(rng), 0, kWidth - 1) : xs(rng);
        const int y1 = shortLine ? std::clamp(y0 + nearby(rng), 0, kHeight - 1) : ys(rng);
        PaintInsideLine(picture.data(), kWidth, x0, y0, x1, y1, 1u);
        Pixels painted;
        for (std::size_t i = 0; i < picture.size(); ++i) {
            if (picture[i] != 0) {
                painted.emplace(static_cast<int>(i % kWidth), static_cast<int>(i / kWidth));
                // Wiped while reading, so that the next line starts on an empty picture.
                picture[i] = 0;
            }
        }
        ASSERT_EQ(painted, expected(x0, y0, x1, y1))
            << x0 << "," << y0 << " -> " << x1 << "," << y1;
    }
}

TEST(LinePixels, LinesThatMissTheAreaDrawNothing) {
    EXPECT_TRUE(drawn(-100, -5, 1000, -5).empty());
    // Spans all the rows of the area, but with x far to the left.
    EXPECT_TRUE(drawn(INT64_MIN, INT64_MIN, INT64_MIN + 10, INT64_MAX).empty());
    EXPECT_TRUE(drawn(-1000, 0, 0, -1000).empty());  // passes just outside the corner
    EXPECT_TRUE(drawn(700, 500, INT64_MAX, INT64_MAX).empty());
}

}  // namespace
}  // namespace telvor
