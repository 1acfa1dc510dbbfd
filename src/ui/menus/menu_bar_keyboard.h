#pragma once

#include <QObject>
#include <QPointer>

class QMenuBar;
class QWidget;

namespace telvor {

// The menu bar's hold on the keyboard. Qt has no call that hands the bar the keyboard, and it
// gives the keyboard back from the bar only if the bar still has the focus at the moment it lets
// go. An entry of the bar itself ("O programe") opens its box while the bar holds the keyboard;
// the window gets the focus back after the box has closed and gives it to the bar, which by then
// lights no entry and keeps every key, Tab too. Here the bar hands such a focus on.
class MenuBarKeyboard : public QObject {
  public:
    // Watches `bar`, whose child it becomes.
    explicit MenuBarKeyboard(QMenuBar* bar);

    // Gives the bar the keyboard, as a tap of Alt does, unless it has it already. The bar gives
    // it back to the control that had it on Escape or once an entry is chosen.
    void take();

  private:
    void focusMoved(QWidget* from, QWidget* to);

    QMenuBar* bar_;
    QPointer<QWidget> before_;  // the control the bar last took the keyboard from
};

}  // namespace telvor
