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
    return std::nullopt;
}

}  // namespace telvor
