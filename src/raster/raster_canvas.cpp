#include "raster/raster_canvas.h"

#include <algorithm>

#include "raster/line_pixels.h"
#include "state/editor_state.h"

namespace telvor {
namespace {

QRgb toRgb(Color color) {
    return qRgb(color.r, color.g, color.b);
}

}  // namespace

RasterCanvas::RasterCanvas()
    : image_(kDrawingWidth, kDrawingHeight, QImage::Format_RGB32),
      brush_(toRgb(kWhite)),
      pen_(toRgb(kBlack)) {
    image_.fill(brush_);
}

void RasterCanvas::setBrushColor(Color color) {
    brush_ = toRgb(color);
}

void RasterCanvas::setPenColor(Color color) {
    pen_ = toRgb(color);
}

void RasterCanvas::rectangle(int x1, int y1, int x2, int y2) {
    const int left = std::max(x1, 0);
    const int top = std::max(y1, 0);
    const int right = std::min(x2, image_.width());
    const int bottom = std::min(y2, image_.height());
    Pixels out = pixels();
    for (int y = top; y < bottom; ++y) {
        const bool edgeRow = y == y1 || y == y2 - 1;
        for (int x = left; x < right; ++x) {
            const bool edge = edgeRow || x == x1 || x == x2 - 1;
            out.set(x, y, edge ? pen_ : brush_);
        }
    }
}

void RasterCanvas::moveTo(std::int64_t x, std::int64_t y) {
    penX_ = x;
    penY_ = y;
}

void RasterCanvas::lineTo(std::int64_t x, std::int64_t y) {
    Pixels out = pixels();
    const QRgb pen = pen_;
    ForEachLinePixel(penX_, penY_, x, y, image_.width(), image_.height(),
                     [&out, pen](int px, int py) { out.set(px, py, pen); });
    penX_ = x;
    penY_ = y;
}

// The pixels whose centres lie inside the ellipse inscribed in the box; those on its rim get
// the pen.
void RasterCanvas::ellipse(int x1, int y1, int x2, int y2) {
    const double cx = (static_cast<double>(x1) + x2) / 2;
    const double cy = (static_cast<double>(y1) + y2) / 2;
    const double rx = (static_cast<double>(x2) - x1) / 2;
    const double ry = (static_cast<double>(y2) - y1) / 2;
    if (rx <= 0 || ry <= 0) {
        return;
    }
    const auto inside = [&](int x, int y) {
        const double u = (x + 0.5 - cx) / rx;
        const double v = (y + 0.5 - cy) / ry;
        return u * u + v * v <= 1.0;
    };
    Pixels out = pixels();
    for (int y = std::max(y1, 0); y < std::min(y2, image_.height()); ++y) {
        for (int x = std::max(x1, 0); x < std::min(x2, image_.width()); ++x) {
            if (inside(x, y)) {
                const bool rim = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) ||
                                 !inside(x, y + 1);
                out.set(x, y, rim ? pen_ : brush_);
            }
        }
    }
}

void RasterCanvas::textOut(int x, int y, const std::string& text) {
    const TextStamp& stamp = glyphs_.stamp(text);
    const QRgb ink = toRgb(kBlack);
    Pixels out = pixels();
    for (int row = 0; row < stamp.height; ++row) {
        for (int column = 0; column < stamp.width; ++column) {
            if (contains(x + column, y + row)) {
                const bool isInk = stamp.ink[static_cast<std::size_t>(row) * stamp.width + column];
                out.set(x + column, y + row, isInk ? ink : brush_);
            }
        }
    }
}

}  // namespace telvor
