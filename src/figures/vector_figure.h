#pragma once

#include <QBuffer>
#include <QPaintDevice>
#include <QPainter>
#include <memory>

#include "figures/figure.h"
#include "figures/vector_canvas.h"

namespace telvor {

// The scene as an SVG or PDF document of 649 x 441 units (pixels in SVG, points in PDF), wider
// by the panel when it has one, painted by Qt's SVG generator or PDF writer.
class VectorFigure : public Figure {
  public:
    VectorFigure(FigureFormat format, bool withPanel);
    ~VectorFigure() override;

    Canvas& canvas() override { return *canvas_; }
    Canvas& panel() override;
    QByteArray finish() override;

  private:
    QByteArray contents_;
    QBuffer buffer_;
    std::unique_ptr<QPaintDevice> document_;
    QPainter painter_;
    std::unique_ptr<VectorCanvas> canvas_;
    std::unique_ptr<VectorCanvas> panel_;
};

}  // namespace telvor
