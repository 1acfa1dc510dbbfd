#pragma once

#include <QMainWindow>
#include <QPoint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "figures/scene_recording.h"
#include "files/file_name.h"
#include "raster/raster_canvas.h"
#include "state/editor_state.h"
#include "state/form_settings.h"
#include "ui/area/accessible_area.h"
#include "ui/area/accessible_news.h"
#include "ui/handlers/modal_runner.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QCloseEvent;
class QDialog;
class QFocusEvent;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QPushButton;

namespace telvor {

class ImageView;
class MainMenu;
class PointsWindow;
class TeachingViewsWindow;
class ToolWindows;
class Work;

// The main window: the design's form, its controls and its handlers. Each handler changes the
// editor state and ends in one redraw of the canvas, which the drawing area then shows (Reset
// alone ends in clearing the area; see docs/HACKING.md). Every handler runs inside runHandler,
// the program's top-level error handler. The menus, the work kept in files and history, and the
// tool windows are objects of their own, to which the handlers delegate.
class TTelvor : public QMainWindow {
    Q_OBJECT

  public:
    explicit TTelvor(ModalRunner runModal = ExecModal, QWidget* parent = nullptr);
    ~TTelvor() override;

    const EditorState& state() const { return state_; }
    const QImage& picture() const { return canvas_.image(); }

    // The design's handlers (handlers/telvor_handlers.cpp).
    void Refres();
    // The picture's scene for a screen of finer pixels, which the last drawing kept none of.
    void drawSceneAgain();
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

    // The handlers of what the window has beyond the design (handlers/added_handlers.cpp).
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
    // user, or input that repeats while the user moves (the mouse, a slider dragged).
    enum class Trigger { Program, User, Repeated };

    // The form (form/telvor_layout.cpp): the design's controls at their places.
    void createControls();
    void createCurveButtons();
    void createCheckBoxes();
    void createFields();
    void createButtonsAndLabels();
    void createBevels();
    void arrangeTabOrder();
    void boundSizeByScreens();

    // The form's settings (form/telvor_settings.cpp), read from the controls and put into them
    // and the state. Applied as Reset applies them the two display boxes redraw as they change;
    // applied quietly they wait for the handler's one redraw.
    FormSettings readSettings() const;
    void applySettings(const FormSettings& settings);
    void applySettingsQuietly(const FormSettings& settings);
    void releaseCurveButtons();
    // The button of the curve type in force goes down, and no other.
    void showCurveInForce();

    // The one way the controls' signals reach the handlers (handlers/telvor_wiring.cpp).
    void connectHandlers();
    void connectViewsWindow(TeachingViewsWindow* views);
    void connectPointsWindow(PointsWindow* points);
    template <typename Sender, typename Signal, typename Handler>
    void bind(Sender* sender, Signal signal, Trigger trigger, Handler handler);

    // The handler boundary (handlers/handler_boundary.cpp): runs a handler to its end or to its
    // first failure, which it reports in an error box. No exception goes on into Qt.
    void runHandler(Trigger trigger, const std::function<void()>& handler);
    void noteStart(Trigger trigger);
    // What follows the state without drawing, after every handler: the history's menu entries,
    // the tool window "Body" and what screen readers are told.
    void followState();
    // The step on the drawing area that the running handler takes, noted before it changes
    // anything; spoken once the outermost handler has run.
    void noteStep(AreaStep::Kind kind, TPoint at = {}, int point = -1);
    void speakStep();
    // The text of the error box for a failure, in the language chosen.
    QString errorText(const std::exception& error) const;
    void report(Trigger trigger, const QString& text);
    void showError(const QString& text);
    // Every box and dialog of the window opens here.
    int showModal(QDialog& dialog);

    // Qt's events as the handlers see them (handlers/telvor_events.cpp).
    bool overBareClientArea(const QMouseEvent* event) const;
    bool userMovedFocusInto(const QWidget* field, const QFocusEvent* event) const;
    void resetAtStart();
    bool takePointSetDrop(QEvent* event);

    void chooseCurve(int curveType);
    // Why the last press of "Ciastkova BK" was refused, in its tooltip and accessible
    // description; nothing once a curve was chosen.
    void showPiecewiseReason();
    QString piecewiseReason() const;
    // A change of the points as a click makes it: a step of its own, or part of the drag in
    // progress; then the redraw.
    void editPoints(const std::function<void()>& edit);
    // The teaching views' choices go into the state and redraw.
    void takeViews();
    void slideField(int field, const QString& text);

    ModalRunner runModal_;
    EditorState state_;
    RasterCanvas canvas_;
    // What draws on canvas_: the scene is kept for a screen that shows it finer than the bitmap.
    SceneRecording screen_{canvas_};
    bool startResetPending_ = true;
    bool shownOnce_ = false;
    bool modalOpen_ = false;
    bool piecewiseRefused_ = false;   // the last press of "Ciastkova BK" was refused
    std::optional<Trigger> running_;  // what started the handler that is running
    // The last message shown in a box, until a handler other than a repeated input starts.
    std::optional<QString> lastMessage_;
    // The control that had the focus when the window last lost the activation.
    const QWidget* focusAtDeactivation_ = nullptr;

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
    std::unique_ptr<MainMenu> menu_;
    std::unique_ptr<Work> work_;
    std::unique_ptr<ToolWindows> tools_;
    AreaAnnouncer announcer_;
    std::optional<AreaStep> areaStep_;
};

}  // namespace telvor
