// Unsaved work: the title's mark, the question before it goes, the autosave that keeps it through
// a crash, and the work that a window which did not end in order left behind.
#include <QAbstractButton>
#include <QFileInfo>
#include <QMessageBox>

#include "state/errors.h"
#include "state/point_editing.h"
#include "state/program_title.h"
#include "ui/work/work.h"

namespace telvor {

Work::Work(EditorState& state, Window window)
    : state_(state),
      window_(std::move(window)),
      history_(new QUndoStack(window_.widget)),
      // The autosave's thread tells of a failure; the box opens on the window's thread.
      autosave_(AutosaveFolder(), [this] {
          QMetaObject::invokeMethod(
              window_.widget, [this] { showAutosaveFailure(); }, Qt::QueuedConnection);
      }) {}

// The history is clean where the points were last opened or saved; a drag in progress has
// changed them already. With no points there is nothing to lose.
bool Work::hasUnsavedWork() const {
    return state_.LastIndex >= 0 && (!history_->isClean() || IsDragging(state_));
}

// False when the user keeps the points: Cancel, Escape, or a save dialog cancelled.
bool Work::unsavedWorkMayGo() {
    if (!hasUnsavedWork()) {
        return true;
    }
    QMessageBox box(QMessageBox::Question, QString(kProgramTitle),
                    tr("Body nie su ulozene. Ulozit ich?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, window_.widget);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    const int answer = window_.showModal(box);
    if (answer == QMessageBox::Save) {
        return savePointsToChosenFile();
    }
    return answer == QMessageBox::Discard;
}

void Work::end() {
    autosave_.remove();
    autosaved_.reset();
}

// The title shows whether there is unsaved work, and the autosave holds it (the points as the
// history knows them, without a drag in progress) or goes. A closed window keeps nothing.
void Work::keepTrack() {
    const bool unsaved = hasUnsavedWork();
    showTitle();
    if (!window_.widget->isVisible()) {
        return;
    }
    std::optional<PointSet> work;
    if (unsaved) {
        work = PointSetOf(settledPoints(), window_.readSettings());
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
void Work::showTitle() {
    const bool unsaved = hasUnsavedWork();
    QWidget* window = window_.widget;
    QString title =
        unsaved ? QString(kProgramTitle) + QStringLiteral("[*]") : QString(kProgramTitle);
    if (workFile_) {
        const QString name = QFileInfo(QFile::decodeName(workFile_->bytes())).fileName();
        title = tr("%1[*] - Telvor2000")
                    .arg(QString(name).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
    }
    if (unsaved) {
        window->setWindowTitle(title);
    }
    if (window->isWindowModified() != unsaved) {
        window->setWindowModified(unsaved);
    }
    if (!unsaved) {
        window->setWindowTitle(title);
    }
}

void Work::showAutosaveFailure() {
    if (const std::optional<std::string> failure = autosave_.takeNewFailure()) {
        // The writer wrote its message in the language chosen.
        window_.showError(QString::fromStdString(WithFullStop(*failure)));
    }
}

// The left work is this window's autosave from now on once restored: it stays until the work is
// saved or the window ends in order. "Not now" (Escape, or the box closed) leaves it for a later
// start; only Discard, or a file that cannot be read, removes it.
bool Work::restoreLeftWork() {
    const std::optional<FileName> left = autosave_.takeOverLeftWork();
    if (!left) {
        return false;
    }
    PointSet set;
    try {
        set = ReadPointSet(*left);
    } catch (const TelvorError&) {
        autosave_.remove();
        throw;
    }
    QMessageBox box(QMessageBox::Question, QString(kProgramTitle),
                    tr("Okno, ktore sa neukoncilo riadne, zanechalo neulozene body. Obnovit ich?"),
                    QMessageBox::Yes | QMessageBox::Cancel | QMessageBox::Discard, window_.widget);
    box.setInformativeText(
        tr("\"Teraz nie\" ich ponecha na dalsie spustenie, \"Zahodit\" ich natrvalo vymaze."));
    box.button(QMessageBox::Yes)->setText(tr("&Obnovit"));
    box.button(QMessageBox::Cancel)->setText(tr("&Teraz nie"));
    box.button(QMessageBox::Discard)->setText(tr("&Zahodit"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    const int answer = window_.showModal(box);
    if (answer == QMessageBox::Yes) {
        takePointSet(set);
        return true;
    }
    if (answer == QMessageBox::Discard) {
        autosave_.remove();
    } else {
        autosave_.giveBackLeftWork();
    }
    return false;
}

}  // namespace telvor
