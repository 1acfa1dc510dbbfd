#include "ui/menus/menu_bar_keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

namespace telvor {

MenuBarKeyboard::MenuBarKeyboard(QMenuBar* bar) : QObject(bar), bar_(bar) {
    connect(qApp, &QApplication::focusChanged, this, &MenuBarKeyboard::focusMoved);
}

// The bar takes the keyboard on a tap of Alt, which it watches for in its window. The tap is sent
// as the window system reports one: each event carries the modifiers held before it.
void MenuBarKeyboard::take() {
    if (bar_->hasFocus()) {
        return;
    }
    QWidget* window = bar_->window();
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(window, &release);
}

// A bar in use lights the entry the keyboard is on. Focused with none lit, it holds the keyboard
// that nobody uses there, and hands it back to the control it took it from.
void MenuBarKeyboard::focusMoved(QWidget* from, QWidget* to) {
    if (to != bar_) {
        return;
    }
    if (bar_->activeAction() != nullptr) {
        if (from != nullptr && from->window() == bar_->window()) {
            before_ = from;
        }
    } else if (before_ != nullptr) {
        before_->setFocus(Qt::MenuBarFocusReason);
    }
}

}  // namespace telvor
