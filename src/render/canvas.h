#pragma once

#include <cstdint>
#include <string>

#include "render/curve_pixels.h"
#include "state/color.h"
#include "state/numeric.h"

namespace telvor {

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kOlive{128, 128, 0};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kBlue{0, 0, 255};

// What the redraw needs of a drawing surface. Line ends are 64-bit: rounded samples may lie far
// outside the area, and the canvas clips them.
class Canvas {
  public:
    virtual ~Canvas() = default;

    // The start of a redraw: the operations up to the next one belong together, so a canvas may
    // prepare its surface once for all of them.
    virtual void beginRedraw() {}
    virtual void setBrushColor(Color color) = 0;
    virtual void setPenColor(Color color) = 0;
    // Fills columns x1..x2-1 and rows y1..y2-1 with the brush, outlined with the pen.
    virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void moveTo(std::int64_t x, std::int64_t y) = 0;
    // A one-pixel line in the pen colour from the pen position to (x, y), without the end pixel.
    virtual void lineTo(std::int64_t x, std::int64_t y) = 0;
    // Fills the ellipse inscribed in the same box as rectangle() covers, outlined with the pen.
    virtual void ellipse(int x1, int y1, int x2, int y2) = 0;
    // Black text with its top-left corner at (x, y), on an opaque box of the brush colour.
    virtual void textOut(int x, int y, const std::string& text) = 0;
    // How many pixels wide textOut draws the text.
    virtual int textWidth(const std::string& text) = 0;

    // The vertices of a line computed from values (the curve's samples, the teaching views'
    // points, the plotted functions): the pixel that the redraw rounded the value to, and the
    // value itself, for a canvas that draws finer than pixels. A pixel canvas takes the pixel.
    virtual void curveMoveTo(std::int64_t x, std::int64_t y, const Extended& /*sampleX*/,
                             const Extended& /*sampleY*/) {
        moveTo(x, y);
    }
    virtual void curveLineTo(std::int64_t x, std::int64_t y, const Extended& /*sampleX*/,
                             const Extended& /*sampleY*/) {
        lineTo(x, y);
    }
    // A dot at a computed point: the box of pixels around the pixel it was rounded to, as
    // ellipse() takes it, and the point itself. A pixel canvas takes the box.
    virtual void dot(int x1, int y1, int x2, int y2, const Extended& /*x*/, const Extended& /*y*/) {
        ellipse(x1, y1, x2, y2);
    }
    // The polyline through `count` curve vertices, each `stride` entries after the one before, as
    // curveMoveTo and curveLineTo would draw them one by one, for a canvas that draws the pixels
    // alone. A canvas that wants the samples as well returns false and draws nothing.
    virtual bool curvePolyline(const PixelPoint* /*first*/, std::ptrdiff_t /*stride*/,
                               int /*count*/) {
        return false;
    }
};

}  // namespace telvor
