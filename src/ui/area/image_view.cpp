#include "ui/area/image_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <cmath>
#include <functional>

#include "figures/scene_recording.h"
#include "state/editor_state.h"
#include "ui/area/area_focus_mark.h"

namespace telvor {
namespace {

// The image pixel under a position; on a fractional device pixel ratio positions have fractions.
QPoint imagePixel(const QMouseEvent* event) {
    const QPointF at = event->position();
    return {static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))};
}

constexpr int kShiftStep = 10;  // pixels a Shift+arrow moves the keyboard cursor

// The focus came by the keyboard (Tab, a shortcut) or from a program acting for the user, such
// as a screen reader: the cursor shows at once.
bool byKeyboard(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason;
}

// Boxes, menus and other windows take the focus for a while and give it back: no leaving.
bool forAWhile(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::MenuBarFocusReason;
}

}  // namespace

ImageView::ImageView(const QImage& image, QWidget* parent) : QWidget(parent), image_(image) {
    setFixedSize(image_.size());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // Right clicks pick up points: they must reach mousePressEvent and open no menu.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setFocusPolicy(Qt::StrongFocus);
    if (parent != nullptr) {
        focusMark_ = new AreaFocusMark(parent);
    }
}

void ImageView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The device painted on: the screen's backing store, or an image that the widget renders to.
    const qreal ratio = painter.paintEngine()->paintDevice()->devicePixelRatioF();
    if (ratio > 1 && scene_ != nullptr && scene_->hasScene()) {
        if (fine_.devicePixelRatio() != ratio || fineVersion_ != scene_->version()) {
            fine_ = DrawSceneFinely(*scene_, image_.size(), ratio);
            fineVersion_ = scene_->version();
        }
        painter.drawImage(QPointF(0, 0), fine_);
        sceneAsked_ = false;
    } else {
        if (wantsScene() && scene_ != nullptr && !sceneAsked_) {
            sceneAsked_ = true;
            emit sceneWanted();
        }
        // Without a scene each image pixel becomes a block of whole device pixels, never a blend.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(event->rect(), image_, event->rect());
    }
    if (showsKeyboard()) {
        DrawKeyboardCursor(painter, cursor_.position());
    }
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

// Keys with Ctrl or Alt, and those the area does not use, go on to the window: its shortcuts
// and menus work wherever the focus is.
void ImageView::keyPressEvent(QKeyEvent* event) {
    if (!actOnKey(event)) {
        QWidget::keyPressEvent(event);
    }
}

bool ImageView::actOnKey(const QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    const bool arrow =
        key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    if (modifiers != Qt::NoModifier && !(arrow && modifiers == Qt::ShiftModifier)) {
        return false;
    }
    const int step = modifiers == Qt::ShiftModifier ? kShiftStep : 1;
    const QPoint at = cursor_.position();
    std::function<void()> act;
    switch (key) {
        case Qt::Key_Left:
            moveCursor(-step, 0);
            return true;
        case Qt::Key_Right:
            moveCursor(step, 0);
            return true;
        case Qt::Key_Up:
            moveCursor(0, -step);
            return true;
        case Qt::Key_Down:
            moveCursor(0, step);
            return true;
        case Qt::Key_PageDown:
            pageCursor(1);
            return true;
        case Qt::Key_PageUp:
            pageCursor(-1);
            return true;
        case Qt::Key_Space:
            act = [this, at] { emit pressed(Qt::LeftButton, at); };
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            act = [this, at] { emit pressed(Qt::RightButton, at); };
            break;
        case Qt::Key_Escape:
            act = [this] { emit cancelled(); };
            break;
        case Qt::Key_Delete:
            act = [this, at] { emit deleteRequested(at); };
            break;
        default:
            return false;
    }
    useKeyboard();
    // A held key repeats moves; a click, a deletion or Escape happens once per press.
    if (!event->isAutoRepeat()) {
        act();
    }
    return true;
}

void ImageView::moveCursor(int dx, int dy) {
    update(cursorRect());
    cursor_.moveBy(dx, dy);
    useKeyboard();
    emit moved(cursor_.position());
    emit cursorMoved(false);
}

void ImageView::pageCursor(int step) {
    update(cursorRect());
    if (state_ != nullptr) {
        cursor_.page(ControlPoints(*state_), step);
    }
    useKeyboard();
    emit moved(cursor_.position());
    emit cursorMoved(true);
}

void ImageView::useKeyboard() {
    keyboardInUse_ = true;
    showFocus();
}

void ImageView::focusInEvent(QFocusEvent* event) {
    if (byKeyboard(event->reason())) {
        keyboardInUse_ = true;
    } else if (!forAWhile(event->reason())) {
        // A click gives the focus and shows nothing until a key is used here, as styles show
        // the focus only for the keyboard.
        keyboardInUse_ = false;
    }
    showFocus();
    QWidget::focusInEvent(event);
}

// Leaving by the keyboard is leaving as the pointer does: the preview goes, a dragged point goes
// back. After the focus change, so that a box that the redraw may open does not open inside it.
void ImageView::focusOutEvent(QFocusEvent* event) {
    if (keyboardInUse_ && !forAWhile(event->reason())) {
        keyboardInUse_ = false;
        QMetaObject::invokeMethod(this, &ImageView::left, Qt::QueuedConnection);
    }
    showFocus();
    QWidget::focusOutEvent(event);
}

void ImageView::showFocus() {
    update(cursorRect());
    if (focusMark_ == nullptr) {
        return;
    }
    if (showsKeyboard()) {
        focusMark_->surround(geometry());
    }
    focusMark_->setVisible(showsKeyboard());
}

QRect ImageView::cursorRect() const {
    const QPoint reach(kCursorReach, kCursorReach);
    return QRect(cursor_.position() - reach, cursor_.position() + reach);
}

}  // namespace telvor
