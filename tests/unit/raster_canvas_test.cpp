/*
 * Draws single shapes, a text and one whole scene on a RasterCanvas and judges the picture by
 * exact colors, either at chosen pixels or counted over the whole area. The helpers build on each
 * other: countOf compares what at reads with what rgb makes of a palette color. Brush and pen are
 * state of the canvas, so each test sets them before the shape that uses them. Counts catch stray
 * pixels that probes of single places would miss.
 */
#include "raster/raster_canvas.h"

#include <gtest/gtest.h>
#include <set>

#include "constructions/catalog.h"
#include "render/refres.h"
#include "test_support.h"

namespace telvor {
namespace {

QRgb rgb(Color c) {
    return qRgb(c.r, c.g, c.b);
}

// Forces the alpha byte to 0xFF, the value qRgb gives, so that comparisons with rgb depend on the
// color alone.
QRgb at(const RasterCanvas& canvas, int x, int y) {
    return canvas.image().pixel(x, y) | 0xFF000000u;
}

std::size_t countOf(const RasterCanvas& canvas, Color color) {
    std::size_t n = 0;
    for (int y = 0; y < canvas.image().height(); ++y) {
        for (int x = 0; x < canvas.image().width(); ++x) {
            n += at(canvas, x, y) == rgb(color) ? 1 : 0;
        }
    }
    return n;
}

TEST(RasterCanvas, IsTheDrawingAreaAndStartsWhite) {
    RasterCanvas canvas;
    EXPECT_EQ(canvas.image().width(), 649);
    EXPECT_EQ(canvas.image().height(), 441);
    EXPECT_EQ(countOf(canvas, kWhite), 649u * 441u);
}

TEST(RasterCanvas, RectangleCoversUpToButNotIncludingItsFarCorner) {
    RasterCanvas canvas;
    canvas.setBrushColor(kRed);
    canvas.setPenColor(kRed);
    canvas.rectangle(10, 20, 13, 22);
    // Columns 10 to 12 times rows 20 and 21 make 6 pixels. Pen and brush are both red, so outline
    // and inside count together.
    EXPECT_EQ(countOf(canvas, kRed), 6u);
    EXPECT_EQ(at(canvas, 10, 20), rgb(kRed));
    EXPECT_EQ(at(canvas, 12, 21), rgb(kRed));
    EXPECT_EQ(at(canvas, 13, 21), rgb(kWhite));
    EXPECT_EQ(at(canvas, 12, 22), rgb(kWhite));
    canvas.rectangle(-100, -100, 1000, 1000);  // clipped to the area
    EXPECT_EQ(countOf(canvas, kRed), 649u * 441u);
}

TEST(RasterCanvas, LinesUseThePenAndLeaveOutTheirEnd) {
    RasterCanvas canvas;
    canvas.setBrushColor(kRed);
    canvas.setPenColor(kBlue);
    canvas.moveTo(10, 10);
    canvas.lineTo(10, 10);  // ends where it starts: nothing
    EXPECT_EQ(countOf(canvas, kBlue), 0u);
    canvas.lineTo(20, 10);
    canvas.lineTo(20, 15);
    // The first line covers x 10 to 19, ten pixels, and the second covers y 10 to 14, five more.
    EXPECT_EQ(countOf(canvas, kBlue), 15u);
    EXPECT_EQ(at(canvas, 20, 10), rgb(kBlue));  // drawn as the start of the second line
    EXPECT_EQ(at(canvas, 20, 15), rgb(kWhite));
    EXPECT_EQ(countOf(canvas, kRed), 0u);
}

TEST(RasterCanvas, AFarLineCostsNothingAndShowsItsVisiblePart) {
    RasterCanvas canvas;
    canvas.setPenColor(kBlue);
    // The ends lie 2 * 10^18 apart, which still fits 64 bits, but a walk over every pixel between
    // them would not finish. Row 100 must be filled across its full width of 649.
    canvas.moveTo(-1000000000000000000, 100);
    canvas.lineTo(1000000000000000000, 100);
    EXPECT_EQ(countOf(canvas, kBlue), 649u);
    EXPECT_EQ(at(canvas, 0, 100), rgb(kBlue));
    EXPECT_EQ(at(canvas, 648, 100), rgb(kBlue));
}

TEST(RasterCanvas, TheMarkerDotIsAFourPixelDisc) {
    RasterCanvas canvas;
    canvas.setBrushColor(kOlive);
    canvas.setPenColor(kOlive);
    canvas.ellipse(98, 198, 102, 202);
    std::set<std::pair<int, int>> dot;
    // The window is wider than the dot, so pixels painted just outside it would show up in the set
    // as well. The expected rows hold 2, 4, 4 and 2 pixels.
    for (int y = 190; y < 210; ++y) {
        for (int x = 90; x < 110; ++x) {
            if (at(canvas, x, y) == rgb(kOlive)) {
                dot.emplace(x - 100, y - 200);
            }
        }
    }
    EXPECT_EQ(dot, (std::set<std::pair<int, int>>{{-1, -2},
                                                  {0, -2},
                                                  {-2, -1},
                                                  {-1, -1},
                                                  {0, -1},
                                                  {1, -1},
                                                  {-2, 0},
                                                  {-1, 0},
                                                  {0, 0},
                                                  {1, 0},
                                                  {-1, 1},
                                                  {0, 1}}));
}

TEST(RasterCanvas, TextIsBlackOnAnOpaqueBoxOfTheBrush) {
    RasterCanvas canvas;
    canvas.setBrushColor(kRed);
    canvas.setPenColor(kRed);
    // A red ground makes the extent of the white text box visible.
    canvas.rectangle(0, 0, 649, 441);
    canvas.setBrushColor(kWhite);
    canvas.setPenColor(kBlue);  // plays no part in the text
    canvas.textOut(100, 100, "40");
    const std::size_t ink = countOf(canvas, kBlack);
    const std::size_t box = countOf(canvas, kWhite);
    EXPECT_GT(ink, 10u);
    EXPECT_GT(box, ink);
    // Black, white and red must add up to the whole area, so a smoothed glyph edge in any other
    // shade fails.
    EXPECT_EQ(ink + box + countOf(canvas, kRed), 649u * 441u);  // no blended pixels
    EXPECT_EQ(countOf(canvas, kBlue), 0u);
    EXPECT_EQ(at(canvas, 99, 99), rgb(kRed));
    EXPECT_NE(at(canvas, 100, 100), rgb(kRed));  // the box starts at the given corner
}

TEST(RasterCanvas, AWholeRedrawUsesOnlyThePalette) {
    std::mt19937 rng(3);
    auto s = testing::MakeState(testing::RandomPoints(rng, 9, true), kLagrange);
    s->LomCiara = true;
    s->Riad = true;
    RasterCanvas canvas;
    Refres(*s, canvas);
    std::size_t total = 0;
    for (const Color c : {kWhite, kRed, kOlive, kBlack, kBlue}) {
        // Each color must occur at least once, and together they must fill all 286209 pixels, so a
        // single pixel of a sixth color breaks the total.
        EXPECT_GT(countOf(canvas, c), 0u);
        total += countOf(canvas, c);
    }
    EXPECT_EQ(total, 649u * 441u);
}

}  // namespace
}  // namespace telvor
