/*
 * Turns computed points into canvas calls. PixelOf decides whether a point has a pixel at all, and
 * the polylines and dots leave out what has none. The shapes use the colours already set on the
 * canvas, so UseColour comes before them. WeightText only formats numbers.
 */
#include "render/teaching/view_lines.h"

#include <charconv>
#include <limits>

#include "render/pixel_rounding.h"
#include "state/sample_table.h"

namespace telvor {

std::optional<Pixel> PixelOf(PlanePoint p) {
    if (!SampleRounds(p.x) || !SampleRounds(p.y)) {
        return std::nullopt;
    }
    return Pixel{RoundSample(p.x), RoundSample(p.y)};
}

void UseColour(Canvas& canvas, Color colour) {
    canvas.setBrushColor(colour);
    canvas.setPenColor(colour);
}

void DrawPolyline(Canvas& canvas, const Polyline& points) {
    bool penDown = false;
    for (const PlanePoint& point : points) {
        const std::optional<Pixel> pixel = PixelOf(point);
        // A point without a pixel lifts the pen, so the next usable one starts a new stretch: if
        // only B of A, B, C, D has none, just C to D is drawn.
        if (!pixel) {
            penDown = false;
        } else if (penDown) {
            canvas.curveLineTo(pixel->x, pixel->y, point.x, point.y);
        } else {
            canvas.curveMoveTo(pixel->x, pixel->y, point.x, point.y);
            penDown = true;
        }
    }
}

void DrawSegment(Canvas& canvas, PlanePoint from, PlanePoint to) {
    DrawPolyline(canvas, {from, to});
}

void DrawDot(Canvas& canvas, PlanePoint at, int radius) {
    const std::optional<Pixel> pixel = PixelOf(at);
    // A dot far off the area is not seen; its box would not fit the canvas's coordinates.
    constexpr std::int64_t kFar = std::numeric_limits<int>::max() / 2;
    if (!pixel || pixel->x < -kFar || pixel->x > kFar || pixel->y < -kFar || pixel->y > kFar) {
        return;
    }
    const int x = static_cast<int>(pixel->x);
    const int y = static_cast<int>(pixel->y);
    // The far edges take one more, so that the box is centred on the pixel: radius 3 runs from x -
    // 3 to x + 4.
    canvas.dot(x - radius, y - radius, x + radius + 1, y + radius + 1, at.x, at.y);
}

std::string WeightText(Extended weight, const std::string& decimalSeparator) {
    // The largest double has 309 digits before the point, so sign, point and decimals fit as well.
    char digits[400];
    const auto [end, error] = std::to_chars(
        digits, digits + sizeof digits, static_cast<double>(weight), std::chars_format::fixed, 2);
    std::string text(digits, error == std::errc() ? end : digits);
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, decimalSeparator);
    }
    // A weight such as -0.001 rounds to a negative zero, which loses its sign here. The separator
    // is already replaced, so the comparison must use it too.
    return text == "-0" + decimalSeparator + "00" ? "0" + decimalSeparator + "00" : text;
}

}  // namespace telvor
