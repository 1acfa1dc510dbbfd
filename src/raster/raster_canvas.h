#pragma once

#include <QImage>
#include <cstdint>

#include "raster/ellipse_mask.h"
#include "raster/glyph_cache.h"
#include "render/canvas.h"
#include "state/editor_state.h"

namespace telvor {

// The drawing area's bitmap: a 649 x 441 image (or one of the size given, for the panel beside
// the picture) painted pixel by pixel, so that every shape covers exactly the pixels the redraw
// expects and a far-off line costs no more than a short one.
class RasterCanvas final : public Canvas {
  public:
    explicit RasterCanvas(QSize size = QSize(kDrawingWidth, kDrawingHeight));

    // Whoever reads the image may keep a copy that shares its pixels: the next drawing operation
    // detaches it again.
    const QImage& image() const {
        bits_ = nullptr;
        return image_;
    }

    void beginRedraw() override;
    void setBrushColor(Color color) override;
    void setPenColor(Color color) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void moveTo(std::int64_t x, std::int64_t y) override;
    void lineTo(std::int64_t x, std::int64_t y) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void textOut(int x, int y, const std::string& text) override;
    int textWidth(const std::string& text) override;
    // The curve's thousands of vertices go straight to the pixel lines, a column at a time.
    bool curvePolyline(const PixelPoint* first, std::ptrdiff_t stride, int count) override;

  private:
    // The pixels, taken from the image once per redraw: taking them detaches a shared image and
    // marks the image as changed, which every operation need not do again.
    QRgb* bits() {
        if (bits_ == nullptr) {
            bits_ = reinterpret_cast<QRgb*>(image_.bits());
        }
        return bits_;
    }
    QRgb* row(int y) { return bits() + static_cast<std::ptrdiff_t>(y) * stride_; }
    bool bothBeyondOneEdge(std::int64_t x, std::int64_t y) const;
    void clippedLine(std::int64_t x, std::int64_t y);
    bool isInside(std::int64_t x, std::int64_t y) const {
        return x >= 0 && x < width_ && y >= 0 && y < height_;
    }

    QImage image_;
    int width_;
    int height_;
    int stride_;  // pixels from one row to the next
    mutable QRgb* bits_ = nullptr;
    QRgb brush_;
    QRgb pen_;
    std::int64_t penX_ = 0;
    std::int64_t penY_ = 0;
    EllipseMask dot_;
    GlyphCache glyphs_;
};

}  // namespace telvor
