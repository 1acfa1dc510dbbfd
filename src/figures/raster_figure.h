#pragma once

#include "figures/figure.h"
#include "raster/raster_canvas.h"

namespace telvor {

// The drawing area's bitmap as a BMP or PNG file.
class RasterFigure : public Figure {
  public:
    explicit RasterFigure(FigureFormat format) : format_(format) {}

    Canvas& canvas() override { return canvas_; }
    QByteArray finish() override;

  private:
    FigureFormat format_;
    RasterCanvas canvas_;
};

}  // namespace telvor
