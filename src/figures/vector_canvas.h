#pragma once

#include <QColor>
#include <QPainter>
#include <QPolygonF>

#include "raster/glyph_cache.h"
#include "render/canvas.h"
#include "state/editor_state.h"

namespace telvor {

// The redraw as vector graphics, on a painter of a document (SVG, PDF) whose units are the
// drawing area's pixels: origin top left, 649 x 441 units (or the size given, for the panel
// beside the picture). The curve goes through its exact samples, so the figure stays smooth at
// any zoom; everything is clipped to the area.
//
// Each line (the polygon, one column of the curve) is one polyline, drawn when the next
// operation begins or the drawing ends.
class VectorCanvas : public Canvas {
  public:
    // The texts are in the markers' font, or the one given (a screen's, say).
    explicit VectorCanvas(QPainter& painter, QSizeF area = QSizeF(kDrawingWidth, kDrawingHeight),
                          QFont font = MarkerFont());

    // Draws what is still open. Call once the redraw is done, also after a failed one.
    void finish();

    void setBrushColor(Color color) override;
    void setPenColor(Color color) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void moveTo(std::int64_t x, std::int64_t y) override;
    void lineTo(std::int64_t x, std::int64_t y) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void dot(int x1, int y1, int x2, int y2, const Extended& x, const Extended& y) override;
    void textOut(int x, int y, const std::string& text) override;
    int textWidth(const std::string& text) override;
    void curveMoveTo(std::int64_t x, std::int64_t y, const Extended& sampleX,
                     const Extended& sampleY) override;
    void curveLineTo(std::int64_t x, std::int64_t y, const Extended& sampleX,
                     const Extended& sampleY) override;

  private:
    void startLine(QPointF at);
    void extendLine(QPointF to);
    void drawLine();
    void drawEllipse(const QRectF& pixels, QPointF centre);
    QPen outline() const;

    QPainter& painter_;
    QFont font_;
    QRectF area_;
    QColor brush_;
    QColor pen_;
    QPointF penAt_;
    QPolygonF line_;  // the vertices since the last move, not drawn yet
};

}  // namespace telvor
