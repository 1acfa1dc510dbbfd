// Where Qt's events differ from the ones the handlers were designed for.
#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>

#include "ui/form/telvor.h"

namespace telvor {

// A move that a control ignored travels on to the client area; it is not a move over the bare
// window.
bool TTelvor::overBareClientArea(const QMouseEvent* event) const {
    return centralWidget()->childAt(event->position().toPoint()) == nullptr;
}

// Qt also gives a field the focus back when a box closes or the window is activated again; only
// a focus the user moves there redraws, or a bad field text would raise its error box over and
// over. When the user's click or Tab itself activates the window, Qt reports the move as the
// activation: it is the user's when the focus lands elsewhere than where it was before.
bool TTelvor::userMovedFocusInto(const QWidget* field, const QFocusEvent* event) const {
    switch (event->reason()) {
        case Qt::MouseFocusReason:
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
            return true;
        case Qt::ActiveWindowFocusReason:
            return field != focusAtDeactivation_;
        default:
            return false;
    }
}

// Reset runs once more when the window first appears, before any input; it must never erase
// what the user did. Qt may deliver the first activation after the click that caused it.
void TTelvor::resetAtStart() {
    if (startResetPending_) {
        startResetPending_ = false;
        runHandler(Trigger::Program, [this] { ResetClick(); });
    }
}

bool TTelvor::event(QEvent* event) {
    if (takePointSetDrop(event)) {
        return true;
    }
    if (event->type() == QEvent::WindowActivate) {
        resetAtStart();
    } else if (event->type() == QEvent::WindowDeactivate) {
        focusAtDeactivation_ = focusWidget();
    }
    return QMainWindow::event(event);
}

bool TTelvor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget() && event->type() == QEvent::MouseMove &&
        overBareClientArea(static_cast<QMouseEvent*>(event))) {
        runHandler(Trigger::MouseMove, [this] { Move2(); });
        return false;
    }
    const bool isField = watched == E1 || watched == E2 || watched == E3;
    if (isField && takePointSetDrop(event)) {
        return true;
    }
    if (isField && event->type() == QEvent::FocusIn &&
        userMovedFocusInto(static_cast<QWidget*>(watched), static_cast<QFocusEvent*>(event))) {
        runHandler(Trigger::User, [this] { Refres(); });
    }
    if (isField && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        runHandler(Trigger::User, [this, key] { ekeydown(key); });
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
    resetAtStart();
    QMainWindow::showEvent(event);
}

// A window manager keeps the window within its maximum size; without one, another program may
// resize it to any size, and the window would then need memory for every pixel of it.
void TTelvor::resizeEvent(QResizeEvent* event) {
    const QSize bounded = event->size().boundedTo(maximumSize());
    if (bounded != event->size()) {
        resize(bounded);
        return;
    }
    QMainWindow::resizeEvent(event);
}

}  // namespace telvor
