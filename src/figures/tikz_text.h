#pragma once

#include <cstdint>
#include <string>

#include "state/numeric.h"

namespace telvor {

// How a TikZ figure writes its numbers and words.

// A coordinate that the redraw rounded to `pixel` (to nearest, ties to even): three decimals,
// more where three would round to another pixel, no more than give the value exactly; without
// trailing zeros, and a whole number without a point. A reader of the file that rounds the
// number gets the redraw's pixel.
std::string TikzCoordinate(const Extended& value, std::int64_t pixel);

// A coordinate of no pixel (a cut at the area's edge, a shape's centre): three decimals at most.
std::string TikzNumber(double value);

// A text for LaTeX: its special characters escaped, the letters of Slovak with accents as
// accent commands, which every font encoding of pdfLaTeX and LuaLaTeX composes.
std::string TikzText(const std::string& utf8);

}  // namespace telvor
