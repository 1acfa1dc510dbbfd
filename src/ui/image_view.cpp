#include "ui/image_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace telvor {
namespace {

// The image pixel under a position; on a fractional device pixel ratio positions have fractions.
QPoint imagePixel(const QMouseEvent* event) {
    const QPointF at = event->position();
    return {static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))};
}

}  // namespace

ImageView::ImageView(const QImage& image, QWidget* parent) : QWidget(parent), image_(image) {
    setFixedSize(image_.size());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // Right clicks pick up points: they must reach mousePressEvent and open no menu.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void ImageView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // On high-DPI screens each image pixel becomes a block of whole device pixels, never a blend.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(event->rect(), image_, event->rect());
}

void ImageView::mousePressEvent(QMouseEvent* event) {
    pressStartedDoubleClick_ = event->flags().testFlag(Qt::MouseEventCreatedDoubleClick);
    emit pressed(event->button(), imagePixel(event));
}

// Depending on the Qt version the second press of a double click arrives as a press followed by
// a double click, or as the double click alone. Either way it is one press.
void ImageView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!pressStartedDoubleClick_) {
        emit pressed(event->button(), imagePixel(event));
    }
    pressStartedDoubleClick_ = false;
}

void ImageView::mouseMoveEvent(QMouseEvent* event) {
    emit moved(imagePixel(event));
}

void ImageView::leaveEvent(QEvent*) {
    emit left();
}

}  // namespace telvor
