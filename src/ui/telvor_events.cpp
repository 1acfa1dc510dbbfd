// Where Qt's events differ from the ones the handlers were designed for.
#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>

#include "ui/telvor.h"

namespace telvor {
namespace {

// Qt also gives a field the focus back when a modal box closes or the window is activated
// again; only a focus the user moves there redraws, or a bad field text would raise its error
// box over and over.
bool userMovedFocus(const QFocusEvent* event) {
    switch (event->reason()) {
        case Qt::MouseFocusReason:
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
            return true;
        default:
            return false;
    }
}

}  // namespace

// A move that a control ignored travels on to the client area; it is not a move over the bare
// window.
bool TTelvor::overBareClientArea(const QMouseEvent* event) const {
    return centralWidget()->childAt(event->position().toPoint()) == nullptr;
}

// Qt activates the window again after every modal box and every switch back from another
// program; Reset belongs to the first activation only.
bool TTelvor::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !activatedOnce_) {
        activatedOnce_ = true;
        runHandler([this] { ResetClick(); });
    }
    return QMainWindow::event(event);
}

bool TTelvor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget() && event->type() == QEvent::MouseMove &&
        overBareClientArea(static_cast<QMouseEvent*>(event))) {
        runHandler([this] { Move2(); });
        return false;
    }
    const bool isField = watched == E1 || watched == E2 || watched == E3;
    if (isField && event->type() == QEvent::FocusIn &&
        userMovedFocus(static_cast<QFocusEvent*>(event))) {
        runHandler([this] { Refres(); });
    }
    if (isField && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        runHandler([this, key] { ekeydown(key); });
    }
    // The field itself still gets every event, the Enter key included.
    return QMainWindow::eventFilter(watched, event);
}

void TTelvor::showEvent(QShowEvent* event) {
    if (!shownOnce_) {
        shownOnce_ = true;
        QRect frame = frameGeometry();
        frame.moveCenter(screen()->availableGeometry().center());
        move(frame.topLeft());
    }
    QMainWindow::showEvent(event);
}

}  // namespace telvor
