#pragma once

#include <QList>
#include <QSize>
#include <array>
#include <functional>
#include <vector>

#include "render/teaching/teaching_panel.h"
#include "state/editor_state.h"
#include "ui/tools/tool_window_placement.h"

class QAction;
class QLineEdit;
class QMainWindow;
class QWidget;

namespace telvor {

class PointsWindow;
class TeachingViewsWindow;

// The tool windows "Ucebne pohlady" and "Body": made when first opened, placed beside the main
// window, showing what the state holds. What the user does in them reaches the state through the
// window's handlers, which `connect` binds to a window as it is made.
class ToolWindows {
  public:
    struct Connect {
        std::function<void(TeachingViewsWindow*)> views;
        std::function<void(PointsWindow*)> points;
    };

    // `area` is the main window's drawing area, which a tool window covers only as a last resort;
    // `fields` are E1, E2 and E3, whose texts the teaching views show.
    ToolWindows(QMainWindow* main, const QWidget* area, std::array<const QLineEdit*, 3> fields,
                Connect connect);

    // Opens the window, placing it when it was not open; made on first use.
    void openViews(EditorState& s);
    void openPoints(const EditorState& s);

    // The teaching views' choices.
    ViewSettings views() const;
    // How long a frame of an exported animation shows: a step of the player at the speed chosen
    // there; before the window was ever opened no speed is chosen, and a frame shows as long as
    // telvor-render's.
    int frameDelay() const;
    // Where the redraw puts what goes beside the picture: the views' panel while its window
    // shows it, else nowhere.
    TeachingPanel* panelToFill();
    // The legend, the plot and the construction's reason, from the redraw that made the panel.
    void showPanel();
    // The slider of t spans the pieces of the curve drawn, and the state's t follows it: a t
    // beyond them moves to the end. Without a curve (after Reset, say) t stays as it was, for the
    // next curve.
    void fitTToPieces(EditorState& s);
    void showPoints(const EditorState& s);

  private:
    void createViewsWindow(EditorState& s);
    void createPointsWindow(const EditorState& s);
    // What placing a tool window asks of it: its arrangement at its own or its smallest useful
    // size, narrower still where the screen leaves less room, and how much taller it may grow.
    struct Shape {
        std::function<void(bool)> setCompact;
        std::function<void(int)> narrowTo;
        std::function<int()> growthToCome;
    };
    void open(QWidget* window, const Shape& shape, LastResort lastResort);
    QPoint keepingRoomBelow(const QRect& tool, int growth) const;
    ToolPlacement placeBeside(const QWidget* tool, QSize size, QSize compact,
                              LastResort lastResort);

    QMainWindow* main_;
    const QWidget* area_;
    std::array<const QLineEdit*, 3> fields_;
    Connect connect_;
    TeachingViewsWindow* views_ = nullptr;
    PointsWindow* points_ = nullptr;
    TeachingPanel panel_;
};

}  // namespace telvor
