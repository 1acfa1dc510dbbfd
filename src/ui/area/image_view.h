#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <cstdint>

#include "ui/area/keyboard_cursor.h"

namespace telvor {

class AreaFocusMark;
class SceneRecording;
struct EditorState;

// The drawing area on screen: shows the canvas's bitmap one image pixel per logical pixel and
// reports the mouse in image pixels. On a screen of more device pixels than logical ones it
// shows the scene of the bitmap drawn at the screen's resolution instead, where it has one. The
// keys act at a keyboard cursor, as the mouse acts at the pointer: Space is a left click, Enter a
// right click, the arrows (10 pixels with Shift) and Page Down / Page Up move it. Of its own it
// draws only that cursor, over the picture while the keyboard is in use here, and a ring around the
// area that shows the focus; the canvas never holds either.
class ImageView : public QWidget {
    Q_OBJECT

  public:
    // The image is borrowed and must outlive the view; it is read at every paint, so a redraw
    // costs one upload however many times it changed the bitmap.
    ImageView(const QImage& image, QWidget* parent);

    // The state whose points the keys page through and a screen reader reads; borrowed.
    void setState(const EditorState* state) { state_ = state; }
    const EditorState* state() const { return state_; }
    // The scene that the bitmap was drawn from, recorded while a device pixel has less than a
    // logical pixel's size (wantsScene); borrowed.
    void setScene(const SceneRecording* scene) { scene_ = scene; }
    bool wantsScene() const { return devicePixelRatioF() > 1; }

    QPoint keyboardCursor() const { return cursor_.position(); }
    std::optional<int> pagedPoint() const { return cursor_.pagedTo(); }
    // Whether the cursor and the focus ring show: the area has the focus and the keyboard has
    // been used here since, or the focus came by the keyboard.
    bool showsKeyboard() const { return keyboardInUse_ && hasFocus(); }

  signals:
    // A mouse button, or Space (left) and Enter (right) at the keyboard cursor.
    void pressed(Qt::MouseButton button, QPoint at);
    // The pointer or the keyboard cursor moved.
    void moved(QPoint at);
    // After `moved`: the keys moved the keyboard cursor, by an arrow or from point to point.
    void cursorMoved(bool paged);
    // The pointer is no longer over the area, or the keyboard left it.
    void left();
    // Escape: the drag in progress is to end with the point back where it was.
    void cancelled();
    // Delete: the point nearest to the keyboard cursor is to go.
    void deleteRequested(QPoint at);
    // Shown on a screen of finer pixels (wantsScene) without the scene of its bitmap: the bitmap
    // is to be drawn again with one. Asked once until a scene comes.
    void sceneWanted();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    bool actOnKey(const QKeyEvent* event);
    void moveCursor(int dx, int dy);
    void pageCursor(int step);
    void useKeyboard();
    void showFocus();
    QRect cursorRect() const;

    const QImage& image_;
    const EditorState* state_ = nullptr;
    const SceneRecording* scene_ = nullptr;
    QImage fine_;  // the scene at the screen's resolution, drawn when it or the screen changes
    std::uint64_t fineVersion_ = 0;
    bool sceneAsked_ = false;
    bool pressStartedDoubleClick_ = false;
    KeyboardCursor cursor_;
    bool keyboardInUse_ = false;
    AreaFocusMark* focusMark_ = nullptr;
};

}  // namespace telvor
