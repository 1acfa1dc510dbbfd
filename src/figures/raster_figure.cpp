/*
 * Joins the drawing area's bitmap and the optional panel's into one image and encodes it as PNG
 * when that format was chosen, else as BMP.
 */
#include "figures/raster_figure.h"

#include <QPainter>

#include "figures/bitmap.h"
#include "render/teaching/panel_drawing.h"

namespace telvor {

RasterFigure::RasterFigure(FigureFormat format, bool withPanel)
    : Figure(withPanel), format_(format) {
    if (withPanel) {
        panel_.emplace(QSize(kPanelWidth, kDrawingHeight));
    }
}

QImage RasterFigure::image() const {
    if (!panel_) {
        return picture_.image();
    }
    QImage whole(FigureSize(true), QImage::Format_RGB32);
    QPainter painter(&whole);
    // The new image's pixels start uninitialised; source mode overwrites them with the copied
    // ones, without blending.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, picture_.image());
    painter.drawImage(kDrawingWidth, 0, panel_->image());
    return whole;
}

QByteArray RasterFigure::finish() {
    const QImage whole = image();
    return format_ == FigureFormat::Png ? EncodePng(whole) : EncodeBmp24(whole);
}

}  // namespace telvor
