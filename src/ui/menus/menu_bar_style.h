#pragma once

#include <QProxyStyle>

class QMenuBar;

namespace telvor {

// The menu bar as the keyboard uses it. After Alt or F10 the bar has the keyboard: the entry it
// is on is lit as an open one is, and the letters of the mnemonics are underlined. Used with the
// mouse, it looks as the application's style draws it.
class MenuBarFocusStyle : public QProxyStyle {
    Q_OBJECT

  public:
    // Takes the style of `bar`, whose child it becomes.
    explicit MenuBarFocusStyle(QMenuBar* bar);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};

}  // namespace telvor
