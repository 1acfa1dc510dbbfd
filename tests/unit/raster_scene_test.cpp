// The raster canvas against the pixel rules painted one pixel at a time, over whole redraws of
// random scenes: every curve type, the polygon and the markers, points off the area and curves
// that leave it far or end in an error.

#include <gtest/gtest.h>

#include <QImage>
#include <random>

#include "raster/glyph_cache.h"
#include "raster/line_pixels.h"
#include "raster/raster_canvas.h"
#include "render/refres.h"
#include "state/errors.h"
#include "test_support.h"

namespace telvor {
namespace {

// Each operation pixel by pixel, every pixel tested against the area on its own.
class PlainCanvas : public Canvas {
  public:
    // The picture as the raster canvas keeps it.
    QImage image() const {
        // Size and format must match the other picture, because QImage's comparison looks at them
        // too. Rows are copied through scanLine, so nothing depends on how the image lays them out
        // in memory.
        QImage image(kDrawingWidth, kDrawingHeight, QImage::Format_RGB32);
        for (int y = 0; y < kDrawingHeight; ++y) {
            std::copy_n(&pixels_[static_cast<std::size_t>(y) * kDrawingWidth], kDrawingWidth,
                        reinterpret_cast<QRgb*>(image.scanLine(y)));
        }
        return image;
    }

    void setBrushColor(Color color) override { brush_ = qRgb(color.r, color.g, color.b); }
    void setPenColor(Color color) override { pen_ = qRgb(color.r, color.g, color.b); }
    // The far corner is left out, and the outline is one pixel wide. From (0, 0) to (3, 3) only
    // pixel (1, 1) gets the brush; a rectangle one or two pixels wide or high is all pen.
    void rectangle(int x1, int y1, int x2, int y2) override {
        for (int y = y1; y < y2; ++y) {
            for (int x = x1; x < x2; ++x) {
                const bool outline = x == x1 || x == x2 - 1 || y == y1 || y == y2 - 1;
                put(x, y, outline ? pen_ : brush_);
            }
        }
    }
    void moveTo(std::int64_t x, std::int64_t y) override {
        penX_ = x;
        penY_ = y;
    }
    // Draws from the current point and then moves it to the end, so successive calls form a
    // connected path. The positions stay 64 bits wide because a curve can run far off the area.
    void lineTo(std::int64_t x, std::int64_t y) override {
        ForEachLinePixel(penX_, penY_, x, y, kDrawingWidth, kDrawingHeight,
                         [this](int px, int py) { put(px, py, pen_); });
        penX_ = x;
        penY_ = y;
    }
    void ellipse(int x1, int y1, int x2, int y2) override {
        const double cx = (static_cast<double>(x1) + x2) / 2;
        const double cy = (static_cast<double>(y1) + y2) / 2;
        const double rx = (static_cast<double>(x2) - x1) / 2;
        const double ry = (static_cast<double>(y2) - y1) / 2;
        // A pixel belongs to the ellipse if its center does. For the box (98, 198) to (102, 202)
        // the radius is 2: pixel (98, 198) gives 0.5625 + 0.5625 = 1.125 and is out, while (99,
        // 198) gives 0.0625 + 0.5625 = 0.625 and is in.
        const auto inside = [&](int x, int y) {
            const double u = (x + 0.5 - cx) / rx;
            const double v = (y + 0.5 - cy) / ry;
            return u * u + v * v <= 1.0;
        };
        for (int y = y1; y < y2; ++y) {
            for (int x = x1; x < x2; ++x) {
                if (inside(x, y)) {
                    // A pixel with at least one of its four side neighbors outside is rim. In the
                    // disc of radius 2 the middle four pixels get the brush and the other eight
                    // the pen.
                    const bool rim = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) ||
                                     !inside(x, y + 1);
                    put(x, y, rim ? pen_ : brush_);
                }
            }
        }
    }
    void textOut(int x, int y, const std::string& text) override {
        const TextStamp& stamp = glyphs_.stamp(text, brush_);
        for (int row = 0; row < stamp.height; ++row) {
            for (int column = 0; column < stamp.width; ++column) {
                const bool ink = stamp.ink[static_cast<std::size_t>(row) * stamp.width + column];
                // Pixels without ink are painted too, which makes the text box opaque.
                put(x + column, y + row, ink ? qRgb(0, 0, 0) : brush_);
            }
        }
    }
    // Measures the same stamp that textOut paints, so the measured and the drawn width agree.
    int textWidth(const std::string& text) override { return glyphs_.stamp(text, brush_).width; }

  private:
    void put(std::int64_t x, std::int64_t y, QRgb color) {
        // The shapes and texts may pass any coordinates, since pixels off the area are dropped
        // here before the index is formed.
        if (x >= 0 && x < kDrawingWidth && y >= 0 && y < kDrawingHeight) {
            pixels_[static_cast<std::size_t>(y) * kDrawingWidth + static_cast<std::size_t>(x)] =
                color;
        }
    }

    // Rows follow one another, so pixel (2, 1) is at 649 + 2 = 651. The area starts white.
    std::vector<QRgb> pixels_ = std::vector<QRgb>(
        static_cast<std::size_t>(kDrawingWidth) * kDrawingHeight, qRgb(255, 255, 255));
    QRgb brush_ = 0;
    QRgb pen_ = 0;
    std::int64_t penX_ = 0;
    std::int64_t penY_ = 0;
    GlyphCache glyphs_;
};

// Points mostly on the area, some just off its edges, now and then far away.
std::vector<TPoint> scenePoints(std::mt19937& rng) {
    std::uniform_int_distribution<int> count(1, kMaxPoints);
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_int_distribution<int> nearX(-30, kDrawingWidth + 30);
    std::uniform_int_distribution<int> nearY(-30, kDrawingHeight + 30);
    std::uniform_int_distribution<int> far(-100000, 100000);
    std::vector<TPoint> points = testing::RandomPoints(rng, count(rng), false);
    for (TPoint& p : points) {
        // Of ten equally likely values, 0 moves the point far away, 1 and 2 put it on or near the
        // area, and the other seven leave it. The braces fix the order of the two draws, x before
        // y.
        const int k = kind(rng);
        if (k == 0) {
            p = {far(rng), far(rng)};
        } else if (k <= 2) {
            p = {nearX(rng), nearY(rng)};
        }
    }
    return points;
}

// The list must not be empty, as size() - 1 would wrap around.
std::string pick(std::mt19937& rng, std::initializer_list<const char*> texts) {
    const std::vector<const char*> all(texts);
    return all[std::uniform_int_distribution<std::size_t>(0, all.size() - 1)(rng)];
}

// Runs the redraw to its end or to its error.
void redraw(EditorState& s, Canvas& canvas) {
    // What was painted before the error stays on the canvas, so the comparison covers unfinished
    // redraws too. Other exceptions escape and fail the test.
    try {
        Refres(s, canvas);
    } catch (const TelvorError&) {
    }
}

TEST(RasterScene, EveryRedrawPaintsThePixelsOfThePlainRules) {
    // The fixed seed lets a failing scene be repeated by its number.
    std::mt19937 rng(20261219);
    for (int scene = 0; scene < 240; ++scene) {
        // The remainder runs through types 0 to 8, so 240 scenes give each type at least 26.
        auto s = testing::MakeState(scenePoints(rng), scene % 9);
        s->LomCiara = rng() % 4 != 0;
        s->Riad = rng() % 4 != 0;
        s->E1 = pick(rng, {"1", "0.5", "0", "-1", "2.75", "1e103"});
        s->E2 = pick(rng, {"0", "1", "-2", "7.5"});
        s->E3 = pick(rng, {"3", "1", "0", "7", "40"});
        // Copied before the first redraw, so each canvas works from its own state and a change
        // made by one redraw cannot reach the other.
        auto copy = std::make_unique<EditorState>(*s);

        RasterCanvas raster;
        PlainCanvas plain;
        // Twice on the same canvases: the second redraw paints over the first.
        for (int round = 0; round < 2; ++round) {
            redraw(*s, raster);
            redraw(*copy, plain);
            ASSERT_EQ(raster.image(), plain.image()) << "scene " << scene << ", round " << round;
        }
    }
}

}  // namespace
}  // namespace telvor
