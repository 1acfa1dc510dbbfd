#pragma once

#include <QToolButton>

namespace telvor {

// A curve button. The one that is down is drawn sunken into the window, with a lighter,
// chequered face and its caption pressed in, so that it shows at a glance which curve is
// chosen; a button that is up keeps the style's own look.
class SpeedButton : public QToolButton {
    Q_OBJECT

  public:
    using QToolButton::QToolButton;

    // The sunken panel of a button that is down, and how far its caption is pressed in.
    static constexpr int kPanelWidth = 2;
    static constexpr int kPressDepth = 1;

  protected:
    void paintEvent(QPaintEvent* event) override;
    // The buttons form one stop of Tab, as radio buttons do, and Tab lands on the one that is
    // down; the arrow keys go to the others.
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace telvor
