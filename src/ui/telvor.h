#pragma once

#include <QMainWindow>
#include <QPoint>
#include <functional>
#include <optional>
#include <string>

#include "files/file_name.h"
#include "files/point_set.h"
#include "raster/raster_canvas.h"
#include "state/editor_state.h"
#include "ui/edit_history.h"
#include "ui/modal_runner.h"

class QAbstractButton;
class QAction;
class QButtonGroup;
class QCheckBox;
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
    // "Zobrazenie" -> "Jazyk": the desktop's language (an empty code) or the one named.
    void JazykClick(const QString& code);

    // Keeping the work: point sets in files, figures, the history of steps.
    void openPoints();
    void openPointsFrom(const FileName& name);
    void savePoints();
    void exportPicture();
    void undoStep();
    void redoStep();
    // Opens a point-set file as a handler of its own: the file of the command line, or one
    // dropped on the window.
    void openFile(const FileName& name);

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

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
    void createLanguageMenu(QMenu* views);
    void arrangeTabOrder();
    void boundSizeByScreens();
    void connectHandlers();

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

    // The history: what a step changed, recorded once the handler has made it.
    std::vector<TPoint> settledPoints() const;
    WindowRecord recordWindow() const;
    void recordStep(const WindowRecord& before);
    void recordClick(const std::vector<TPoint>& before, bool wasDragging);
    void restore(const WindowRecord& record);
    void applySettings(const WindowSettings& settings);
    void takeBackDrag();
    void updateHistoryActions();

    PointSet pointSet() const;
    WindowRecord recordOf(const PointSet& set) const;
    bool takePointSetDrop(QEvent* event);
    // The teaching views: the tool window's choices go into the state and redraw.
    void createViewsWindow();
    void placeViewsWindow();
    void takeViews();
    void slideField(int field, const QString& text);
    void showPiecesInViews();

    ModalRunner runModal_;
    EditorState state_;
    RasterCanvas canvas_;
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

    ImageView* Image = nullptr;
    QButtonGroup* curveGroup_ = nullptr;
    QAbstractButton* Lagrange = nullptr;
    QAbstractButton* Newton = nullptr;
    QAbstractButton* Bezier = nullptr;
    QAbstractButton* Splajn = nullptr;
    QAbstractButton* kardinal = nullptr;
    QAbstractButton* Beta = nullptr;
    QAbstractButton* bspline = nullptr;
    QAbstractButton* ciastBK = nullptr;
    QLabel* Label4 = nullptr;  // the fields' captions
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
    QAction* Exit1 = nullptr;
    QAction* About1 = nullptr;
    QAction* UcebnePohlady1 = nullptr;
    TeachingViewsWindow* viewsWindow_ = nullptr;
};

}  // namespace telvor
