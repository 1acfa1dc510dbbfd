#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "constructions/plane_point.h"
#include "render/canvas.h"

namespace telvor {

// The views draw points that the constructions compute, which may lie far off the area; a point
// beyond the pixels' 64-bit range has no pixel, and whatever would end there is left out.
struct Pixel {
    std::int64_t x;
    std::int64_t y;
};

std::optional<Pixel> PixelOf(PlanePoint p);

// Pen and brush in one colour.
void UseColour(Canvas& canvas, Color colour);

// The polyline through the points in the current pen colour, without the segments that have an
// end without a pixel; a canvas finer than pixels draws it through the points themselves.
void DrawPolyline(Canvas& canvas, const Polyline& points);
void DrawSegment(Canvas& canvas, PlanePoint from, PlanePoint to);

// A filled dot of the given radius centred on the point's pixel (on the point itself, for a
// canvas finer than pixels), in the current colours.
void DrawDot(Canvas& canvas, PlanePoint at, int radius);

// A weight as the window writes numbers: two decimals with the user's decimal separator.
std::string WeightText(Extended weight, const std::string& decimalSeparator);

}  // namespace telvor
