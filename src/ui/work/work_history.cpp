// The history of the user's steps: placing and deleting a point, a drag from pick-up to put-down,
// Reset and opening a point set. Each step records the window as it found and left it.
#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QUndoStack>

#include "state/point_editing.h"
#include "ui/form/telvor.h"

namespace telvor {

// During a drag the points are the drag's: the history knows them as they were before it.
std::vector<TPoint> TTelvor::settledPoints() const {
    return IsDragging(state_) ? pointsBeforeDrag_ : ControlPoints(state_);
}

WindowRecord TTelvor::recordWindow() const {
    return WindowRecord{
        settledPoints(),
        WindowSettings{state_.CurveType, curveGroup_->checkedButton(), LomCiara->isChecked(),
                       Riad->isChecked(), Vymazanie->isChecked(), Vykr->isChecked(), E1->text(),
                       E2->text(), E3->text()},
        state_.Views.hundredths};
}

// A handler that changed nothing (a refused point, a deleting click with no point left, a drag
// put down where it began) makes no step.
void TTelvor::recordStep(const WindowRecord& before) {
    WindowRecord after = before.settings
                             ? recordWindow()
                             : WindowRecord{settledPoints(), std::nullopt, state_.Views.hundredths};
    if (after != before) {
        history_->push(
            new EditStep([this](const WindowRecord& r) { restore(r); }, before, std::move(after)));
    }
}

// A click is a step of its own, except during a drag: from pick-up to put-down the drag, with
// every click in between, is one step.
void TTelvor::recordClick(const std::vector<TPoint>& before, bool wasDragging) {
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
// the step holds t to the curve of the restored points.
void TTelvor::restore(const WindowRecord& record) {
    ReplacePoints(state_, record.points);
    PutDown(state_);
    state_.Views.hundredths = record.hundredths;
    if (record.settings) {
        applySettings(*record.settings);
    }
}

// The boxes' own redraws would show the new points with the old settings; the one redraw after
// the step shows them together.
void TTelvor::applySettings(const WindowSettings& settings) {
    const QSignalBlocker quietPolygon(LomCiara);
    const QSignalBlocker quietMarkers(Riad);
    state_.CurveType = settings.curveType;
    releaseCurveButtons();
    if (settings.downButton != nullptr) {
        settings.downButton->setChecked(true);
    }
    LomCiara->setChecked(settings.lomCiara);
    Riad->setChecked(settings.riad);
    Vymazanie->setChecked(settings.vymazanie);
    Vykr->setChecked(settings.vykr);
    E1->setText(settings.e1);
    E2->setText(settings.e2);
    E3->setText(settings.e3);
}

// The drag in progress is the newest change: it is taken back first, as if it had never begun.
void TTelvor::takeBackDrag() {
    ReplacePoints(state_, pointsBeforeDrag_);
    PutDown(state_);
    setCursor(Qt::CrossCursor);
}

void TTelvor::undoStep() {
    if (IsDragging(state_)) {
        takeBackDrag();
    } else {
        history_->undo();
    }
    Refres();
}

void TTelvor::redoStep() {
    if (IsDragging(state_)) {
        takeBackDrag();
    }
    history_->redo();
    Refres();
}

void TTelvor::updateHistoryActions() {
    Undo1->setEnabled(history_->canUndo() || IsDragging(state_));
    Redo1->setEnabled(history_->canRedo());
}

}  // namespace telvor
