#pragma once

#include <QCoreApplication>
#include <QUndoStack>
#include <functional>
#include <optional>
#include <vector>

#include "files/autosave.h"
#include "files/file_name.h"
#include "files/point_set.h"
#include "state/editor_state.h"
#include "state/form_settings.h"
#include "ui/work/edit_history.h"

class QDialog;
class QWidget;

namespace telvor {

// The user's work: the history of steps, point sets in files and the figures exported, the
// unsaved work with its autosave, and the title that shows it. It changes the state and the
// form's settings and never draws: the window's handler that asked redraws once, as every
// handler does. Its boxes and the title's words are the window's texts, in its context.
class Work {
    Q_DECLARE_TR_FUNCTIONS(telvor::TTelvor)

  public:
    // What the work needs of the window.
    struct Window {
        QWidget* widget;  // the boxes' and dialogs' parent; its title and cursor
        std::function<int(QDialog&)> showModal;
        std::function<void(const QString&)> showError;
        std::function<FormSettings()> readSettings;
        // Sets the controls and the state without the redraws of the boxes' own handlers.
        std::function<void(const FormSettings&)> applySettings;
    };

    Work(EditorState& state, Window window);

    // The history (work_history.cpp): what a step changed, recorded once the handler has made
    // it; undo and redo.
    WindowRecord record() const;
    void recordStep(const WindowRecord& before);
    void recordClick(const std::vector<TPoint>& before, bool wasDragging);
    void undo();
    void redo();
    bool canUndo() const;
    bool canRedo() const;

    // Files (work_files.cpp). The openings say whether they took a point set.
    bool openPoints();
    bool openPointsFrom(const FileName& name);
    void savePoints();
    void exportPicture();
    // Each frame shows `delay` hundredths of a second.
    void exportAnimation(int delay);

    // Unsaved work (work_unsaved.cpp): points changed since they were last opened or saved.
    bool hasUnsavedWork() const;
    // Before unsaved points are replaced or the window closes, the user says what becomes of
    // them. False when the user keeps them where they are.
    bool unsavedWorkMayGo();
    // After every handler but a repeated input: the title's mark and the autosave.
    void keepTrack();
    void showTitle();
    // The window ends in order: its autosave goes.
    void end();
    // Offers back the work that a window left when it did not end in order; says whether it
    // was taken.
    bool restoreLeftWork();

  private:
    std::vector<TPoint> settledPoints() const;
    void restore(const WindowRecord& record);
    void takeBackDrag();
    // A point set read from a file takes the window's place as one step of the history.
    void takePointSet(const PointSet& set);
    bool savePointsToChosenFile();
    void showAutosaveFailure();

    EditorState& state_;
    Window window_;
    // A child of the window, as the window's other objects are.
    QUndoStack* history_;
    // The points when the drag in progress began: the drag's step starts from them.
    std::vector<TPoint> pointsBeforeDrag_;
    // The file last opened or saved, which the title names.
    std::optional<FileName> workFile_;
    Autosave autosave_;
    std::optional<PointSet> autosaved_;  // what the autosave holds or is about to
};

}  // namespace telvor
