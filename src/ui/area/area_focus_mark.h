#pragma once

#include <QWidget>

namespace telvor {

// The ring that shows that the drawing area has the keyboard: drawn beside the area, in the
// strip between the area and its bevels, never on the picture. It takes no mouse events, so
// that moves over the strip stay moves over the bare window.
class AreaFocusMark : public QWidget {
    Q_OBJECT

  public:
    // Pixels between the picture and the ring, and the ring's width.
    static constexpr int kGap = 1;
    static constexpr int kWidth = 2;

    explicit AreaFocusMark(QWidget* parent);

    // Puts the ring around `area` (a rectangle of the parent's).
    void surround(const QRect& area);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace telvor
