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
      width_(image_.width()),
      height_(image_.height()),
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

// Row by row: the outline rows in the pen, the others in the brush with the pen at both ends.
void RasterCanvas::rectangle(int x1, int y1, int x2, int y2) {
    const int left = std::max(x1, 0);
    const int top = std::max(y1, 0);
    const int right = std::min(x2, width_);
    const int bottom = std::min(y2, height_);
    if (left >= right) {
        return;
    }
    Pixels out = pixels();
    for (int y = top; y < bottom; ++y) {
        QRgb* row = out.row(y);
        const bool edgeRow = y == y1 || y == y2 - 1;
        std::fill(row + left, row + right, edgeRow ? pen_ : brush_);
        if (x1 >= left) {
            row[x1] = pen_;
        }
        if (x2 - 1 < right) {
            row[x2 - 1] = pen_;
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
    ForEachLinePixel(penX_, penY_, x, y, width_, height_,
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
    for (int y = std::max(y1, 0); y < std::min(y2, height_); ++y) {
        for (int x = std::max(x1, 0); x < std::min(x2, width_); ++x) {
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
    // The rows and columns of the stamp that fall on the area, found in 64 bits so that no
    // position overflows: from index -at up to limit - at, within the stamp.
    const auto clip = [](std::int64_t index, int size) {
        return static_cast<int>(std::clamp<std::int64_t>(index, 0, size));
    };
    const int firstRow = clip(-std::int64_t{y}, stamp.height);
    const int endRow = clip(std::int64_t{height_} - y, stamp.height);
    const int firstColumn = clip(-std::int64_t{x}, stamp.width);
    const int endColumn = clip(std::int64_t{width_} - x, stamp.width);
    Pixels out = pixels();
    for (int row = firstRow; row < endRow; ++row) {
        QRgb* line = out.row(y + row);
        const std::size_t inkRow = static_cast<std::size_t>(row) * stamp.width;
        for (int column = firstColumn; column < endColumn; ++column) {
            line[x + column] = stamp.ink[inkRow + column] ? ink : brush_;
        }
    }
}

}  // namespace telvor
