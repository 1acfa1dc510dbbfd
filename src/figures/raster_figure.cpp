#include "figures/raster_figure.h"

#include "figures/bitmap.h"

namespace telvor {

QByteArray RasterFigure::finish() {
    return format_ == FigureFormat::Png ? EncodePng(canvas_.image()) : EncodeBmp24(canvas_.image());
}

}  // namespace telvor
