#pragma once

#include <QImage>
#include <cstdint>

#include "raster/glyph_cache.h"
#include "render/canvas.h"

namespace telvor {

// The drawing area's bitmap: a 649 x 441 image painted pixel by pixel, so that every shape
// covers exactly the pixels the redraw expects and a far-off line costs no more than a short one.
class RasterCanvas : public Canvas {
  public:
    RasterCanvas();

    const QImage& image() const { return image_; }

    void setBrushColor(Color color) override;
    void setPenColor(Color color) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void moveTo(std::int64_t x, std::int64_t y) override;
    void lineTo(std::int64_t x, std::int64_t y) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void textOut(int x, int y, const std::string& text) override;

  private:
    // Direct access to the pixels for one drawing operation (detaches a shared image once).
    struct Pixels {
        QRgb* bits;
        int stride;
        void set(int x, int y, QRgb color) { bits[y * stride + x] = color; }
        QRgb* row(int y) { return bits + y * stride; }
    };
    Pixels pixels() {
        return {reinterpret_cast<QRgb*>(image_.bits()),
                static_cast<int>(image_.bytesPerLine() / 4)};
    }

    QImage image_;
    int width_;
    int height_;
    QRgb brush_;
    QRgb pen_;
    std::int64_t penX_ = 0;
    std::int64_t penY_ = 0;
    GlyphCache glyphs_;
};

}  // namespace telvor
