/*
 * Picks a picture format by the end of the lower-cased name: "Curve.PNG" gives Png, while
 * "curve.bmp" gives nothing, although Bmp is a format.
 */
#include "figures/figure_format.h"

namespace telvor {

std::optional<FigureFormat> FigureFormatOfName(const FileName& name) {
    const QByteArray lower = name.bytes().toLower();
    if (lower.endsWith(".png")) {
        return FigureFormat::Png;
    }
    if (lower.endsWith(".svg")) {
        return FigureFormat::Svg;
    }
    if (lower.endsWith(".pdf")) {
        return FigureFormat::Pdf;
    }
    if (lower.endsWith(".tex")) {
        return FigureFormat::Tikz;
    }
    return std::nullopt;
}

}  // namespace telvor
