// Unsaved work: the title's mark, the question before it goes, the autosave that keeps it through
// a crash, and the work that a window which did not end in order left behind.
#include <QCloseEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QUndoStack>

#include "state/errors.h"
#include "state/point_editing.h"
#include "ui/form/telvor.h"

namespace telvor {

// The history is clean where the points were last opened or saved; a drag in progress has
// changed them already. With no points there is nothing to lose.
bool TTelvor::hasUnsavedWork() const {
    return state_.LastIndex >= 0 && (!history_->isClean() || IsDragging(state_));
}

// Before unsaved points are replaced or the window closes, the user says what becomes of them.
// False when the user keeps them where they are: Cancel, Escape, or a save dialog cancelled.
bool TTelvor::unsavedWorkMayGo() {
    if (!hasUnsavedWork()) {
        return true;
    }
    QMessageBox box(QMessageBox::Question, QStringLiteral("Telvor2000"),
                    tr("Body nie su ulozene. Ulozit ich?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    const int answer = showModal(box);
    if (answer == QMessageBox::Save) {
        return savePointsToChosenFile();
    }
    return answer == QMessageBox::Discard;
}

// Koniec, the hidden Exit entry and the window's frame all close here. A window that closes
// ends in order: its autosave goes.
void TTelvor::closeEvent(QCloseEvent* event) {
    bool mayClose = false;
    runHandler(Trigger::User, [&] { mayClose = unsavedWorkMayGo(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    autosave_.remove();
    autosaved_.reset();
    QMainWindow::closeEvent(event);
}

// After every handler: the title shows whether there is unsaved work, and the autosave holds it
// (the points as the history knows them, without a drag in progress) or goes. A closed window
// keeps nothing.
void TTelvor::keepTrackOfWork() {
    const bool unsaved = hasUnsavedWork();
    showTitle(unsaved);
    if (!isVisible()) {
        return;
    }
    std::optional<PointSet> work;
    if (unsaved) {
        work = pointSet(settledPoints());
    }
    if (work == autosaved_) {
        return;
    }
    if (work) {
        autosave_.write(*work);
    } else {
        autosave_.remove();
    }
    autosaved_ = std::move(work);
}

// Qt shows the placeholder [*] as the desktop's mark while the window is modified; the title
// without a file and without changes is the design's. The placeholder is in the title before
// the mark is set, and leaves it only after the mark is gone. A file's own "[*]" is doubled,
// which Qt shows as it is.
void TTelvor::showTitle(bool unsaved) {
    QString title = unsaved ? QStringLiteral("Telvor2000[*]") : QStringLiteral("Telvor2000");
    if (workFile_) {
        const QString name = QFileInfo(QFile::decodeName(workFile_->bytes())).fileName();
        title = tr("%1[*] - Telvor2000")
                    .arg(QString(name).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
    }
    if (unsaved) {
        setWindowTitle(title);
    }
    if (isWindowModified() != unsaved) {
        setWindowModified(unsaved);
    }
    if (!unsaved) {
        setWindowTitle(title);
    }
}

void TTelvor::showAutosaveFailure() {
    if (const std::optional<std::string> failure = autosave_.takeNewFailure()) {
        // The writer wrote its message in the language chosen.
        showError(QString::fromStdString(WithFullStop(*failure)));
    }
}

void TTelvor::offerLeftWork() {
    runHandler(Trigger::User, [this] { restoreLeftWork(); });
}

// The left work is this window's autosave from now on: restored, it stays until the work is
// saved or the window ends in order; declined or unreadable, it goes at once.
void TTelvor::restoreLeftWork() {
    const std::optional<FileName> left = autosave_.takeOverLeftWork();
    if (!left) {
        return;
    }
    PointSet set;
    try {
        set = ReadPointSet(*left);
    } catch (const TelvorError&) {
        autosave_.remove();
        throw;
    }
    QMessageBox box(QMessageBox::Question, QStringLiteral("Telvor2000"),
                    tr("Nasli sa neulozene body okna, ktore sa neukoncilo riadne. Obnovit ich?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::Yes);
    if (showModal(box) != QMessageBox::Yes) {
        autosave_.remove();
        return;
    }
    takePointSet(set);
    Refres();
}

}  // namespace telvor
