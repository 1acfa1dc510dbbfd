#pragma once

#include <optional>

#include "files/file_name.h"

namespace telvor {

// The file formats of a picture: the bitmap of the drawing area (BMP, PNG), or the same scene
// as vector graphics (SVG, PDF, and a TikZ picture for LaTeX).
enum class FigureFormat { Bmp, Png, Svg, Pdf, Tikz };

// The format that the name's extension asks for: .png, .svg, .pdf or .tex, in any case. Nothing
// for any other name.
std::optional<FigureFormat> FigureFormatOfName(const FileName& name);

}  // namespace telvor
