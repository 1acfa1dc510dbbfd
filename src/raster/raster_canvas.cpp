#include "raster/raster_canvas.h"

#include <algorithm>
#include <cstring>

#include "raster/line_pixels.h"

namespace telvor {
namespace {

QRgb toRgb(Color color) {
    return qRgb(color.r, color.g, color.b);
}

// A colour whose four bytes are alike, as white is, fills at memset's speed.
void fillPixels(QRgb* first, std::ptrdiff_t count, QRgb color) {
    const QRgb byte = color & 0xFF;
    if (color == byte * 0x01010101u) {
        std::memset(first, static_cast<int>(byte), static_cast<std::size_t>(count) * sizeof(QRgb));
    } else {
        std::fill_n(first, count, color);
    }
}

}  // namespace

RasterCanvas::RasterCanvas(QSize size)
    : image_(size, QImage::Format_RGB32),
      width_(image_.width()),
      height_(image_.height()),
      stride_(static_cast<int>(image_.bytesPerLine() / sizeof(QRgb))),
      brush_(toRgb(kWhite)),
      pen_(toRgb(kBlack)) {
    image_.fill(brush_);
}

void RasterCanvas::beginRedraw() {
    bits_ = nullptr;
    bits();
}

void RasterCanvas::setBrushColor(Color color) {
    brush_ = toRgb(color);
}

void RasterCanvas::setPenColor(Color color) {
    pen_ = toRgb(color);
}

// Row by row: the outline rows in the pen, the others in the brush with the pen at both ends.
// With one colour for both, whole rows side by side are one block.
void RasterCanvas::rectangle(int x1, int y1, int x2, int y2) {
    const int left = std::max(x1, 0);
    const int top = std::max(y1, 0);
    const int right = std::min(x2, width_);
    const int bottom = std::min(y2, height_);
    if (left >= right || top >= bottom) {
        return;
    }
    if (pen_ == brush_ && left == 0 && right == width_ && stride_ == width_) {
        fillPixels(row(top), static_cast<std::ptrdiff_t>(bottom - top) * width_, brush_);
        return;
    }
    for (int y = top; y < bottom; ++y) {
        QRgb* line = row(y);
        const bool edgeRow = y == y1 || y == y2 - 1;
        fillPixels(line + left, right - left, edgeRow ? pen_ : brush_);
        if (x1 >= left) {
            line[x1] = pen_;
        }
        if (x2 - 1 < right) {
            line[x2 - 1] = pen_;
        }
    }
}

void RasterCanvas::moveTo(std::int64_t x, std::int64_t y) {
    penX_ = x;
    penY_ = y;
}

void RasterCanvas::lineTo(std::int64_t x, std::int64_t y) {
    if (isInside(penX_, penY_) && isInside(x, y)) {
        PaintInsideLine(bits(), stride_, static_cast<int>(penX_), static_cast<int>(penY_),
                        static_cast<int>(x), static_cast<int>(y), pen_);
    } else if (!bothBeyondOneEdge(x, y)) {
        clippedLine(x, y);
    }
    penX_ = x;
    penY_ = y;
}

bool RasterCanvas::curvePolyline(const PixelPoint* first, std::ptrdiff_t stride, int count) {
    if (count > 0) {
        moveTo(first->x, first->y);
    }
    for (int i = 1; i < count; ++i) {
        const PixelPoint& vertex = first[i * stride];
        lineTo(vertex.x, vertex.y);
    }
    return true;
}

// Whether the line from the pen to (x, y) lies wholly beyond one edge of the area, and so has no
// pixel on it.
bool RasterCanvas::bothBeyondOneEdge(std::int64_t x, std::int64_t y) const {
    return (penX_ < 0 && x < 0) || (penX_ >= width_ && x >= width_) || (penY_ < 0 && y < 0) ||
           (penY_ >= height_ && y >= height_);
}

// A line with an end outside the area: only the pixels where it crosses the area are visited.
void RasterCanvas::clippedLine(std::int64_t x, std::int64_t y) {
    QRgb* const origin = bits();
    const std::ptrdiff_t stride = stride_;
    const QRgb pen = pen_;
    ForEachLinePixel(penX_, penY_, x, y, width_, height_,
                     [origin, stride, pen](int px, int py) { origin[py * stride + px] = pen; });
}

// The pixels whose centres lie inside the ellipse inscribed in the box; those on its rim get
// the pen. The marker dots all have one size, whose mask is made once.
void RasterCanvas::ellipse(int x1, int y1, int x2, int y2) {
    const std::int64_t width = std::int64_t{x2} - x1;
    const std::int64_t height = std::int64_t{y2} - y1;
    if (width <= 0 || height <= 0) {
        return;
    }
    const int top = std::max(y1, 0);
    const int bottom = std::min(y2, height_);
    const int left = std::max(x1, 0);
    const int right = std::min(x2, width_);
    const auto paint = [&](int x, int y, EllipseMask::Cell cell) {
        if (cell != EllipseMask::kOutside) {
            row(y)[x] = cell == EllipseMask::kRim ? pen_ : brush_;
        }
    };
    if (width * height <= EllipseMask::kMaxMaskPixels) {
        const std::vector<EllipseMask::Cell>& cells =
            dot_.cellsFor(static_cast<int>(width), static_cast<int>(height));
        for (int y = top; y < bottom; ++y) {
            const EllipseMask::Cell* cellRow = &cells[static_cast<std::size_t>(y - y1) * width];
            for (int x = left; x < right; ++x) {
                paint(x, y, cellRow[x - x1]);
            }
        }
        return;
    }
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            paint(x, y,
                  EllipseMask::Classify(width, height, x - std::int64_t{x1}, y - std::int64_t{y1}));
        }
    }
}

int RasterCanvas::textWidth(const std::string& text) {
    return glyphs_.stamp(text, brush_).width;
}

void RasterCanvas::textOut(int x, int y, const std::string& text) {
    const TextStamp& stamp = glyphs_.stamp(text, brush_);
    // The rows and columns of the stamp that fall on the area, found in 64 bits so that no
    // position overflows: from index -at up to limit - at, within the stamp.
    const auto clip = [](std::int64_t index, int size) {
        return static_cast<int>(std::clamp<std::int64_t>(index, 0, size));
    };
    const int firstRow = clip(-std::int64_t{y}, stamp.height);
    const int endRow = clip(std::int64_t{height_} - y, stamp.height);
    const int firstColumn = clip(-std::int64_t{x}, stamp.width);
    const int endColumn = clip(std::int64_t{width_} - x, stamp.width);
    if (firstColumn >= endColumn) {
        return;
    }
    for (int r = firstRow; r < endRow; ++r) {
        const QRgb* from = &stamp.pixels[static_cast<std::size_t>(r) * stamp.width + firstColumn];
        std::memcpy(row(y + r) + (x + firstColumn), from,
                    static_cast<std::size_t>(endColumn - firstColumn) * sizeof(QRgb));
    }
}

}  // namespace telvor
