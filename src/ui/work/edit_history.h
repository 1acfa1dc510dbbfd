#pragma once

#include <QUndoCommand>
#include <functional>
#include <optional>
#include <vector>

#include "state/form_settings.h"
#include "state/point.h"

namespace telvor {

// The window as a step found or left it: the control points with t of the teaching views, and
// for the steps that change more (Reset, open) the form's settings too.
struct WindowRecord {
    std::vector<TPoint> points;
    std::optional<FormSettings> settings;
    int hundredths = 0;  // t, which the curve of the points may hold to fewer pieces
};

bool operator==(const WindowRecord& a, const WindowRecord& b);
inline bool operator!=(const WindowRecord& a, const WindowRecord& b) {
    return !(a == b);
}

// One step of the user's work, put on the history once the handler has made it. Undo puts the
// window back as it was before, redo as it was after; restoring sets the state and the controls
// and draws nothing, so that the window redraws once, as any handler does.
class EditStep : public QUndoCommand {
  public:
    using Restore = std::function<void(const WindowRecord&)>;

    EditStep(Restore restore, WindowRecord before, WindowRecord after);

    void undo() override;
    void redo() override;

  private:
    Restore restore_;
    WindowRecord before_;
    WindowRecord after_;
    bool made_ = true;  // the handler has made the step when the history first redoes it
};

}  // namespace telvor
