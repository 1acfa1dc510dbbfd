// Keeping the work in files: point sets opened and saved, figures exported, point-set files
// dropped on the window.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QUndoStack>
#include <QUrl>

#include "figures/figure.h"
#include "ui/form/telvor.h"
#include "ui/form/window_words.h"
#include "ui/work/export_picture_dialog.h"
#include "ui/work/points_dialog.h"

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

void TTelvor::openPoints() {
    PointsDialog dialog(this, QFileDialog::AcceptOpen);
    if (showModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    openPointsFrom(dialog.selectedFiles().constFirst());
}

// The file is read and checked whole before anything changes: a bad file changes nothing, and
// the question about unsaved work comes only when a good file is about to replace it.
void TTelvor::openPointsFrom(const FileName& name) {
    const PointSet set = ReadPointSet(name);
    if (!unsavedWorkMayGo()) {
        return;
    }
    takePointSet(set);
    history_->setClean();
    workFile_ = name;
    Refres();
}

void TTelvor::takePointSet(const PointSet& set) {
    const WindowRecord before = recordWindow();
    restore(recordOf(set));
    recordStep(before);
}

void TTelvor::savePoints() {
    savePointsToChosenFile();
}

// False when the user cancelled the dialog.
bool TTelvor::savePointsToChosenFile() {
    PointsDialog dialog(this, QFileDialog::AcceptSave);
    if (showModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    const FileName name = dialog.selectedFiles().constFirst();
    WritePointSet(name, pointSet(ControlPoints(state_)));
    history_->setClean();
    workFile_ = name;
    return true;
}

// The figure is drawn from the state of the last redraw, so that it shows what the picture
// shows; a field's text typed since then waits for the next redraw, as on screen.
void TTelvor::exportPicture() {
    ExportPictureDialog dialog(this);
    if (showModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    ExportFigure(state_, dialog.format(), dialog.selectedFiles().constFirst(), WindowWords);
}

PointSet TTelvor::pointSet(std::vector<TPoint> points) const {
    PointSet set;
    set.points = std::move(points);
    set.curveType = state_.CurveType;
    set.e1 = E1->text().toStdString();
    set.e2 = E2->text().toStdString();
    set.e3 = E3->text().toStdString();
    set.polygon = LomCiara->isChecked();
    set.markers = Riad->isChecked();
    return set;
}

// The window with the set's points and settings; the curve's button is down, as if pressed.
// The boxes that a point set does not keep stay as they are.
WindowRecord TTelvor::recordOf(const PointSet& set) const {
    WindowRecord opened = recordWindow();
    opened.points = set.points;
    WindowSettings& settings = *opened.settings;
    settings.curveType = set.curveType;
    settings.downButton = curveGroup_->button(set.curveType);
    settings.lomCiara = set.polygon;
    settings.riad = set.markers;
    settings.e1 = QString::fromStdString(set.e1);
    settings.e2 = QString::fromStdString(set.e2);
    settings.e3 = QString::fromStdString(set.e3);
    return opened;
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

}  // namespace telvor
