#include "figures/vector_canvas.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <utility>

#include "figures/polyline_clipping.h"
#include "raster/glyph_cache.h"
#include "state/editor_state.h"

namespace telvor {
namespace {

// Qt's SVG writer gives coordinates six significant digits: below 1000 that is three decimals
// or more. A line with a vertex further out is cut at the area, widened by its pen.
constexpr QRectF kExactlyWritten(-999, -999, 1998, 1998);

QColor toQColor(Color color) {
    return QColor(color.r, color.g, color.b);
}

QPointF pixel(std::int64_t x, std::int64_t y) {
    return QPointF(static_cast<double>(x), static_cast<double>(y));
}

QPointF sample(Extended x, Extended y) {
    return QPointF(static_cast<double>(x), static_cast<double>(y));
}

bool liesWithin(const QPolygonF& line, const QRectF& box) {
    return std::all_of(line.begin(), line.end(), [&](QPointF p) { return box.contains(p); });
}

// A shape's box of pixels, with the outline's pen inside it: a pen of one unit drawn on the
// box shrunk by half a unit covers the box's border, as the border pixels do.
QRectF outlined(const QRectF& box) {
    return box.adjusted(0.5, 0.5, -0.5, -0.5);
}

}  // namespace

VectorCanvas::VectorCanvas(QPainter& painter, QSizeF area, QFont font)
    : painter_(painter),
      font_(std::move(font)),
      area_(QPointF(0, 0), area),
      brush_(toQColor(kWhite)),
      pen_(toQColor(kBlack)) {
    painter_.setClipRect(area_);
}

void VectorCanvas::finish() {
    drawLine();
}

void VectorCanvas::setBrushColor(Color color) {
    drawLine();
    brush_ = toQColor(color);
}

void VectorCanvas::setPenColor(Color color) {
    drawLine();
    pen_ = toQColor(color);
}

void VectorCanvas::rectangle(int x1, int y1, int x2, int y2) {
    drawLine();
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    const QRectF box(x1, y1, x2 - x1, y2 - y1);
    painter_.fillRect(box, brush_);
    if (pen_ != brush_) {
        painter_.setPen(outline());
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(outlined(box));
    }
}

void VectorCanvas::moveTo(std::int64_t x, std::int64_t y) {
    startLine(pixel(x, y));
}

void VectorCanvas::lineTo(std::int64_t x, std::int64_t y) {
    extendLine(pixel(x, y));
}

void VectorCanvas::curveMoveTo(std::int64_t, std::int64_t, const Extended& sampleX,
                               const Extended& sampleY) {
    startLine(sample(sampleX, sampleY));
}

void VectorCanvas::curveLineTo(std::int64_t, std::int64_t, const Extended& sampleX,
                               const Extended& sampleY) {
    extendLine(sample(sampleX, sampleY));
}

void VectorCanvas::ellipse(int x1, int y1, int x2, int y2) {
    const QRectF box(x1, y1, x2 - x1, y2 - y1);
    drawEllipse(box, box.center());
}

// The dot's box of pixels, centred on the point rather than on its pixel.
void VectorCanvas::dot(int x1, int y1, int x2, int y2, const Extended& x, const Extended& y) {
    drawEllipse(QRectF(x1, y1, x2 - x1, y2 - y1), sample(x, y));
}

// The ellipse inscribed in a box of the size of `pixels` around `centre`, if the pixels show.
void VectorCanvas::drawEllipse(const QRectF& pixels, QPointF centre) {
    drawLine();
    if (pixels.isEmpty() || !pixels.intersects(area_)) {
        return;
    }
    painter_.setPen(outline());
    painter_.setBrush(brush_);
    painter_.drawEllipse(outlined(pixels.translated(centre - pixels.center())));
}

void VectorCanvas::textOut(int x, int y, const std::string& text) {
    drawLine();
    const QString label = QString::fromStdString(text);
    const QFontMetricsF metrics(font_, painter_.device());
    const QRectF box(x, y, metrics.horizontalAdvance(label), metrics.height());
    if (!box.intersects(area_)) {
        return;
    }
    painter_.fillRect(box, brush_);
    painter_.setFont(font_);
    painter_.setPen(toQColor(kBlack));
    painter_.drawText(QPointF(x, y + metrics.ascent()), label);
}

int VectorCanvas::textWidth(const std::string& text) {
    const QFontMetricsF metrics(font_, painter_.device());
    return static_cast<int>(std::ceil(metrics.horizontalAdvance(QString::fromStdString(text))));
}

void VectorCanvas::startLine(QPointF at) {
    drawLine();
    penAt_ = at;
}

void VectorCanvas::extendLine(QPointF to) {
    if (line_.isEmpty()) {
        line_ << penAt_;
    }
    line_ << to;
    penAt_ = to;
}

void VectorCanvas::drawLine() {
    if (line_.isEmpty()) {
        return;
    }
    painter_.setPen(outline());
    painter_.setBrush(Qt::NoBrush);
    if (liesWithin(line_, kExactlyWritten)) {
        painter_.drawPolyline(line_);
    } else {
        for (const QPolygonF& part : ClipPolyline(line_, area_.adjusted(-1, -1, 1, 1))) {
            painter_.drawPolyline(part);
        }
    }
    line_.clear();
}

// One unit wide; flat ends, so that a line of no length shows nothing, as a pixel line does.
QPen VectorCanvas::outline() const {
    return QPen(pen_, 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
}

}  // namespace telvor
