// The handlers of what the window has beyond the design: the keys on the drawing area, the tool
// windows, the language, and the work kept in files and in the history. Those that change what
// is drawn end in the one redraw, as the design's do.
#include <QLineEdit>

#include "state/point_editing.h"
#include "ui/form/telvor.h"
#include "ui/language/language.h"
#include "ui/tools/tool_windows.h"
#include "ui/work/work.h"

namespace telvor {

// As leaving the area does, but the drag ends: no step, unless clicks made during the drag
// changed the points.
void TTelvor::putBackDrag() {
    if (!IsDragging(state_)) {
        return;
    }
    noteStep(AreaStep::Kind::PutBack, {}, state_.DragIndex);
    editPoints([this] {
        ReturnDragged(state_);
        PutDown(state_);
        setCursor(Qt::CrossCursor);
    });
}

// As a left click with "Vymazanie" checked.
void TTelvor::deleteNearestAt(TPoint at) {
    noteStep(AreaStep::Kind::Delete, at);
    editPoints([&] { DeleteNearest(state_, at); });
}

// As a point that a click puts there: a step of its own, or part of the drag in progress.
void TTelvor::typeCoordinate(int index, TPoint at) {
    if (index < 0 || index > state_.LastIndex) {
        return;
    }
    editPoints([&] { state_.Points[index] = at; });
}

void TTelvor::PohladyClick() {
    tools_->openViews(state_);
}

void TTelvor::BodyClick() {
    tools_->openPoints(state_);
}

void TTelvor::takeViews() {
    state_.Views = tools_->views();
    Refres();
}

void TTelvor::slideField(int field, const QString& text) {
    QLineEdit* const fields[] = {E1, E2, E3};
    fields[field]->setText(text);
    Refres();
}

void TTelvor::JazykClick(const QString& code) {
    ChooseLanguage(code);
}

void TTelvor::openPoints() {
    if (work_->openPoints()) {
        Refres();
    }
}

void TTelvor::openPointsFrom(const FileName& name) {
    if (work_->openPointsFrom(name)) {
        Refres();
    }
}

void TTelvor::savePoints() {
    work_->savePoints();
}

void TTelvor::exportPicture() {
    work_->exportPicture();
}

void TTelvor::exportAnimation() {
    work_->exportAnimation(tools_->frameDelay());
}

void TTelvor::undoStep() {
    noteStep(AreaStep::Kind::Undo);
    work_->undo();
    Refres();
}

void TTelvor::redoStep() {
    noteStep(AreaStep::Kind::Redo);
    work_->redo();
    Refres();
}

}  // namespace telvor
