// Keeping the work in files: point sets opened and saved, figures and animations exported.
#include "figures/animation.h"
#include "figures/figure.h"
#include "ui/form/window_words.h"
#include "ui/work/export_animation_dialog.h"
#include "ui/work/export_picture_dialog.h"
#include "ui/work/points_dialog.h"
#include "ui/work/work.h"

namespace telvor {

bool Work::openPoints() {
    PointsDialog dialog(window_.widget, QFileDialog::AcceptOpen);
    if (window_.showModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    return openPointsFrom(dialog.selectedFiles().constFirst());
}

// The file is read and checked whole before anything changes: a bad file changes nothing, and
// the question about unsaved work comes only when a good file is about to replace it.
bool Work::openPointsFrom(const FileName& name) {
    const PointSet set = ReadPointSet(name);
    if (!unsavedWorkMayGo()) {
        return false;
    }
    takePointSet(set);
    history_->setClean();
    workFile_ = name;
    return true;
}

// The window with the set's points and settings, as one step.
void Work::takePointSet(const PointSet& set) {
    const WindowRecord before = record();
    WindowRecord opened = before;
    opened.points = set.points;
    opened.settings = WithPointSet(*before.settings, set);
    restore(opened);
    recordStep(before);
}

void Work::savePoints() {
    savePointsToChosenFile();
}

// False when the user cancelled the dialog.
bool Work::savePointsToChosenFile() {
    PointsDialog dialog(window_.widget, QFileDialog::AcceptSave);
    if (window_.showModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    const FileName name = dialog.selectedFiles().constFirst();
    WritePointSet(name, PointSetOf(ControlPoints(state_), window_.readSettings()));
    history_->setClean();
    workFile_ = name;
    return true;
}

// The figure is drawn from the state of the last redraw, so that it shows what the picture
// shows; a field's text typed since then waits for the next redraw, as on screen.
void Work::exportPicture() {
    ExportPictureDialog dialog(window_.widget);
    if (window_.showModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    ExportFigure(state_, dialog.format(), dialog.selectedFiles().constFirst(), WindowWords);
}

// Drawn from the state of the last redraw, as the exported picture is.
void Work::exportAnimation(int delay) {
    ExportAnimationDialog dialog(window_.widget, delay);
    if (window_.showModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    ExportAnimation(state_, dialog.frames(), delay, dialog.selectedFiles().constFirst(),
                    WindowWords);
}

}  // namespace telvor
