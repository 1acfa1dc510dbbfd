#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

namespace telvor {

// The drawing area on screen: shows the canvas's bitmap one image pixel per logical pixel and
// reports the mouse in image pixels. It draws nothing of its own.
class ImageView : public QWidget {
    Q_OBJECT

  public:
    // The image is borrowed and must outlive the view; it is read at every paint, so a redraw
    // costs one upload however many times it changed the bitmap.
    ImageView(const QImage& image, QWidget* parent);

  signals:
    void pressed(Qt::MouseButton button, QPoint at);
    void moved(QPoint at);
    // The pointer is no longer over the area.
    void left();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    const QImage& image_;
    bool pressStartedDoubleClick_ = false;
};

}  // namespace telvor
