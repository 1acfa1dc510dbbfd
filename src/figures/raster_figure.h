#pragma once

#include <QImage>
#include <optional>

#include "figures/figure.h"
#include "raster/raster_canvas.h"

namespace telvor {

// The drawing area's bitmap as a BMP or PNG file, with the panel's bitmap right of it.
class RasterFigure : public Figure {
  public:
    RasterFigure(FigureFormat format, bool withPanel);

    Canvas& canvas() override { return picture_; }
    Canvas& panel() override { return *panel_; }
    QByteArray finish() override;

    // The picture as drawn so far, with the panel right of it.
    QImage image() const;

  private:
    FigureFormat format_;
    RasterCanvas picture_;
    std::optional<RasterCanvas> panel_;
};

}  // namespace telvor
