#pragma once

#include <QBuffer>
#include <QPaintDevice>
#include <QPainter>
#include <memory>

#include "figures/figure.h"
#include "figures/vector_canvas.h"

namespace telvor {

// The scene as an SVG or PDF document of 649 x 441 units (pixels in SVG, points in PDF),
// painted by Qt's SVG generator or PDF writer.
class VectorFigure : public Figure {
  public:
    explicit VectorFigure(FigureFormat format);
    ~VectorFigure() override;

    Canvas& canvas() override { return *canvas_; }
    QByteArray finish() override;

  private:
    QByteArray contents_;
    QBuffer buffer_;
    std::unique_ptr<QPaintDevice> document_;
    QPainter painter_;
    std::unique_ptr<VectorCanvas> canvas_;
};

}  // namespace telvor
