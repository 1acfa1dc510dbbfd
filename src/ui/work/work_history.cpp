// The history of the user's steps: placing and deleting a point, a drag from pick-up to put-down,
// Reset and opening a point set. Each step records the window as it found and left it.
#include <QWidget>

#include "state/point_editing.h"
#include "ui/work/work.h"

namespace telvor {

// During a drag the points are the drag's: the history knows them as they were before it.
std::vector<TPoint> Work::settledPoints() const {
    return IsDragging(state_) ? pointsBeforeDrag_ : ControlPoints(state_);
}

WindowRecord Work::record() const {
    return WindowRecord{settledPoints(), window_.readSettings(), state_.Views.hundredths};
}

// A handler that changed nothing (a refused point, a deleting click with no point left, a drag
// put down where it began) makes no step.
void Work::recordStep(const WindowRecord& before) {
    WindowRecord after = before.settings
                             ? record()
                             : WindowRecord{settledPoints(), std::nullopt, state_.Views.hundredths};
    if (after != before) {
        history_->push(
            new EditStep([this](const WindowRecord& r) { restore(r); }, before, std::move(after)));
    }
}

// A click is a step of its own, except during a drag: from pick-up to put-down the drag, with
// every click in between, is one step.
void Work::recordClick(const std::vector<TPoint>& before, bool wasDragging) {
    if (IsDragging(state_)) {
        if (!wasDragging) {
            pointsBeforeDrag_ = before;
        }
        return;
    }
    recordStep(WindowRecord{wasDragging ? pointsBeforeDrag_ : before, std::nullopt,
                            state_.Views.hundredths});
}

// Restoring ends a drag: the points the drag moved are no longer there to move. The redraw after
// the step holds t to the curve of the restored points, and shows the points and the settings
// together.
void Work::restore(const WindowRecord& record) {
    ReplacePoints(state_, record.points);
    PutDown(state_);
    state_.Views.hundredths = record.hundredths;
    if (record.settings) {
        window_.applySettings(*record.settings);
    }
}

// The drag in progress is the newest change: it is taken back first, as if it had never begun.
void Work::takeBackDrag() {
    ReplacePoints(state_, pointsBeforeDrag_);
    PutDown(state_);
    window_.widget->setCursor(Qt::CrossCursor);
}

void Work::undo() {
    if (IsDragging(state_)) {
        takeBackDrag();
    } else {
        history_->undo();
    }
}

void Work::redo() {
    if (IsDragging(state_)) {
        takeBackDrag();
    }
    history_->redo();
}

bool Work::canUndo() const {
    return history_->canUndo() || IsDragging(state_);
}

bool Work::canRedo() const {
    return history_->canRedo();
}

}  // namespace telvor
