#pragma once

#include <QMainWindow>
#include <QPoint>
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "files/autosave.h"
#include "files/file_name.h"
#include "files/point_set.h"
#include "raster/raster_canvas.h"
#include "render/teaching/teaching_panel.h"
#include "state/editor_state.h"
#include "ui/area/accessible_area.h"
#include "ui/handlers/modal_runner.h"
#include "ui/tools/tool_window_placement.h"
#include "ui/work/edit_history.h"

class QAbstractButton;
class QAction;
class QButtonGroup;
class QCheckBox;
class QCloseEvent;
class QDialog;
class QFocusEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMouseEvent;
class QPushButton;
class QUndoStack;

namespace telvor {

class ImageView;
class PointsWindow;
class TeachingViewsWindow;

// The main window. Its methods are the handlers of its controls; each changes the editor state
// and ends in one redraw of the canvas, which the drawing area then shows. Every handler runs
// inside runHandler, the program's top-level error handler.
class TTelvor : public QMainWindow {
    Q_OBJECT

  public:
    explicit TTelvor(ModalRunner runModal = ExecModal, QWidget* parent = nullptr);
    ~TTelvor() override;

    const EditorState& state() const { return state_; }
    const QImage& picture() const { return canvas_.image(); }

    void Refres();
    void clickdown(Qt::MouseButton button, TPoint at);
    void ClickImage(TPoint at);
    void MoveDrag(TPoint at);
    void Move2();
    void ResetClick();
    void Save();
    void aboutclick();
    void ekeydown(int key);
    void ExitClick();
    void LagrangeClick();
    void NewtonClick();
    void BezierClick();
    void SplajnClick();
    void KardinalClick();
    void BetaClick();
    void BsplineClick();
    void CiastBKClick();
    // "Zobrazenie" -> "Ucebne pohlady...": opens the tool window of the teaching views.
    void PohladyClick();
    // "Zobrazenie" -> "Body...": opens the tool window of the points' coordinates.
    void BodyClick();
    // "Zobrazenie" -> "Jazyk": the desktop's language (an empty code) or the one named.
    void JazykClick(const QString& code);

    // The keys on the drawing area, beside the clicks and moves of clickdown and MoveDrag:
    // Escape ends the drag in progress with the point back where it was; Delete deletes the
    // point nearest to the keyboard cursor.
    void putBackDrag();
    void deleteNearestAt(TPoint at);
    // A coordinate typed in the tool window "Body": point `index` goes to `at`.
    void typeCoordinate(int index, TPoint at);

    // Keeping the work: point sets in files, figures, the history of steps.
    void openPoints();
    void openPointsFrom(const FileName& name);
    void savePoints();
    void exportPicture();
    // "Exportuj animaciu...": the construction of the last redraw played along t, as a GIF.
    void exportAnimation();
    void undoStep();
    void redoStep();
    // Opens a point-set file as a handler of its own: the file of the command line, or one
    // dropped on the window.
    void openFile(const FileName& name);
    // Offers back, as a handler of its own, the work that a window left when it did not end in
    // order (a crash, a killed process): restored as unsaved work, or removed.
    void offerLeftWork();

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // What started a handler: the program itself (Reset at start), a deliberate act of the
    // user, or the mouse merely moving.
    enum class Trigger { Program, User, MouseMove };

    bool overBareClientArea(const QMouseEvent* event) const;
    bool userMovedFocusInto(const QWidget* field, const QFocusEvent* event) const;
    void resetAtStart();

    void createControls();
    void createCurveButtons();
    void createCheckBoxes();
    void createFields();
    void createButtonsAndLabels();
    void createBevels();
    void createMenu();
    void createViewsMenu();
    void createCurveMenu();
    void createPointsEntry();
    void createMenuKeys();
    void createLanguageMenu();
    void arrangeTabOrder();
    void boundSizeByScreens();
    void connectHandlers();
    void connectKeyboard();

    // The program's top-level error handler: runs a handler to its end or to its first failure,
    // which it reports in an error box. No exception goes on into Qt.
    void runHandler(Trigger trigger, const std::function<void()>& handler);
    void noteStart(Trigger trigger);
    // The text of the error box for a failure, in the language chosen.
    QString errorText(const std::exception& error) const;
    void report(Trigger trigger, const QString& text);
    void showError(const QString& text);
    // Every box and dialog of the window opens here.
    int showModal(QDialog& dialog);

    void chooseCurve(int curveType);
    void releaseCurveButtons();
    // A change of the points as a click makes it: a step of its own, or part of the drag in
    // progress; then the redraw.
    void editPoints(const std::function<void()>& edit);
    // What follows the state without drawing, after every handler: the history's menu entries,
    // the tool window "Body" and what screen readers are told.
    void followState();

    // The history: what a step changed, recorded once the handler has made it.
    std::vector<TPoint> settledPoints() const;
    WindowRecord recordWindow() const;
    void recordStep(const WindowRecord& before);
    void recordClick(const std::vector<TPoint>& before, bool wasDragging);
    void restore(const WindowRecord& record);
    // A point set read from a file takes the window's place as one step of the history.
    void takePointSet(const PointSet& set);
    void applySettings(const WindowSettings& settings);
    void takeBackDrag();
    void updateHistoryActions();

    // Unsaved work: points changed since they were last opened or saved.
    bool hasUnsavedWork() const;
    bool unsavedWorkMayGo();
    bool savePointsToChosenFile();
    void keepTrackOfWork();
    void showTitle(bool unsaved);
    void showAutosaveFailure();
    void restoreLeftWork();

    PointSet pointSet(std::vector<TPoint> points) const;
    WindowRecord recordOf(const PointSet& set) const;
    bool takePointSetDrop(QEvent* event);
    // The tool windows: opened and placed beside the main window, with its keys.
    void openToolWindow(QWidget* window, const std::function<void(bool)>& setCompact,
                        LastResort lastResort);
    ToolPlacement placeBeside(const QWidget* tool, QSize size, QSize compact,
                              LastResort lastResort);
    void shareShortcuts(QWidget* window, const QList<QAction*>& actions);
    // The teaching views: the tool window's choices go into the state and redraw.
    void createViewsWindow();
    void takeViews();
    void slideField(int field, const QString& text);
    void showPiecesInViews();
    void showPanelInViews();
    // The tool window "Body": beside the main window, following its points.
    void createPointsWindow();

    ModalRunner runModal_;
    EditorState state_;
    RasterCanvas canvas_;
    // What the last redraw made for beside the picture, while the tool window shows it.
    TeachingPanel panel_;
    bool startResetPending_ = true;
    bool shownOnce_ = false;
    bool modalOpen_ = false;
    std::optional<Trigger> running_;  // what started the handler that is running
    // The last message shown in a box, until a handler other than a mouse move starts.
    std::optional<QString> lastMessage_;
    // The control that had the focus when the window last lost the activation.
    const QWidget* focusAtDeactivation_ = nullptr;
    QUndoStack* history_ = nullptr;
    // The points when the drag in progress began: the drag's step starts from them.
    std::vector<TPoint> pointsBeforeDrag_;
    // The file last opened or saved, which the title names.
    std::optional<FileName> workFile_;
    Autosave autosave_;
    std::optional<PointSet> autosaved_;  // what the autosave holds or is about to

    ImageView* Image = nullptr;
    QButtonGroup* curveGroup_ = nullptr;  // the curve buttons, by CurveType
    QLabel* Label4 = nullptr;             // the fields' captions
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* E1 = nullptr;
    QLineEdit* E2 = nullptr;
    QLineEdit* E3 = nullptr;
    QCheckBox* LomCiara = nullptr;
    QCheckBox* Riad = nullptr;
    QCheckBox* Vymazanie = nullptr;
    QCheckBox* Vykr = nullptr;
    QPushButton* Res = nullptr;
    QPushButton* Exit2 = nullptr;
    QAction* Reset1 = nullptr;
    QAction* OpenPoints1 = nullptr;
    QAction* SavePoints1 = nullptr;
    QAction* Undo1 = nullptr;
    QAction* Redo1 = nullptr;
    QAction* SavePicture1 = nullptr;
    QAction* ExportPicture1 = nullptr;
    QAction* ExportAnimation1 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* About1 = nullptr;
    QAction* UcebnePohlady1 = nullptr;
    TeachingViewsWindow* viewsWindow_ = nullptr;
    QAction* Body1 = nullptr;
    PointsWindow* pointsWindow_ = nullptr;
    AreaAnnouncer announcer_;
};

}  // namespace telvor
