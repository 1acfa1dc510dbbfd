// Where Qt's events differ from the ones the handlers were designed for, and the handlers that
// start from an event rather than a signal: the program's Reset, the fields' keys and focus,
// moves over the bare window, point-set files given or dropped, the left work, closing.
#include <QCloseEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QUrl>

#include "ui/form/telvor.h"
#include "ui/work/work.h"

namespace telvor {
namespace {

// One local file whose name ends in .tvr, or nothing.
std::optional<FileName> pointSetIn(const QMimeData* data) {
    const QList<QUrl> urls = data ? data->urls() : QList<QUrl>();
    if (urls.size() != 1 || !urls[0].isLocalFile() ||
        !urls[0].fileName().endsWith(QStringLiteral(".tvr"), Qt::CaseInsensitive)) {
        return std::nullopt;
    }
    return FileName(urls[0].toLocalFile());
}

}  // namespace

void TTelvor::openFile(const FileName& name) {
    runHandler(Trigger::User, [&] { openPointsFrom(name); });
}

void TTelvor::offerLeftWork() {
    runHandler(Trigger::User, [this] {
        if (work_->restoreLeftWork()) {
            Refres();
        }
    });
}

// A point-set file dragged over the window is the window's, wherever it is dropped: over a
// field too, which would take the file's name as text. It opens once the drop is over, so that
// an error box does not keep the program the file came from waiting.
bool TTelvor::takePointSetDrop(QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
        return false;
    }
    auto* drop = static_cast<QDropEvent*>(event);
    const std::optional<FileName> name = pointSetIn(drop->mimeData());
    if (!name) {
        return false;
    }
    drop->acceptProposedAction();
    if (type == QEvent::Drop) {
        QMetaObject::invokeMethod(
            this, [this, name] { openFile(*name); }, Qt::QueuedConnection);
    }
    return true;
}

// Koniec, the hidden Exit entry and the window's frame all close here. A window that closes
// ends in order: its autosave goes.
void TTelvor::closeEvent(QCloseEvent* event) {
    bool mayClose = false;
    runHandler(Trigger::User, [&] { mayClose = work_->unsavedWorkMayGo(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    work_->end();
    QMainWindow::closeEvent(event);
}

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
        runHandler(Trigger::Repeated, [this] { Move2(); });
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
