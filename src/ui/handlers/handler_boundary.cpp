#include "ui/form/telvor.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QUndoStack>
#include <exception>

#include "constructions/catalog.h"
#include "state/errors.h"
#include "state/parameters.h"
#include "ui/area/accessibility.h"
#include "ui/area/image_view.h"
#include "ui/language/core_texts.h"
#include "ui/language/follow_language.h"
#include "ui/language/language.h"
#include "ui/tools/points_window.h"

namespace telvor {

TTelvor::TTelvor(ModalRunner runModal, QWidget* parent)
    : QMainWindow(parent),
      runModal_(std::move(runModal)),
      // The autosave's thread tells of a failure; the box opens on the window's thread.
      autosave_(AutosaveFolder(), [this] {
          QMetaObject::invokeMethod(
              this, [this] { showAutosaveFailure(); }, Qt::QueuedConnection);
      }) {
    InstallAccessibleInterfaces();
    // The user's number format, kept for the window's lifetime and shared with its tool window.
    setLocale(QLocale());
    state_.DecimalSeparator = locale().decimalPoint().toStdString();
    history_ = new QUndoStack(this);
    createControls();
    setAcceptDrops(true);
    connectHandlers();
    // Texts that are made from the state follow the language as the controls' captions do.
    FollowLanguage(this, [this] {
        showTitle(hasUnsavedWork());
        announcer_.announceNewWords(Image);
    });
    runHandler(Trigger::Program, [this] { ResetClick(); });
}

TTelvor::~TTelvor() = default;

void TTelvor::connectHandlers() {
    // The bound of the window's size follows the screens.
    connect(qApp, &QGuiApplication::screenAdded, this, &TTelvor::boundSizeByScreens);
    connect(qApp, &QGuiApplication::screenRemoved, this, &TTelvor::boundSizeByScreens);
    connect(Image, &ImageView::pressed, this, [this](Qt::MouseButton button, QPoint at) {
        // The handlers know three buttons; the extra buttons of some mice do nothing here.
        if (button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton) {
            runHandler(Trigger::User, [&] { clickdown(button, TPoint{at.x(), at.y()}); });
        }
    });
    connect(Image, &ImageView::moved, this, [this](QPoint at) {
        // While a button is held Qt sends the area the moves from anywhere; a move off the area
        // leaves it, and a dragged point never follows the pointer off the canvas.
        if (Image->rect().contains(at)) {
            runHandler(Trigger::MouseMove, [&] { MoveDrag(TPoint{at.x(), at.y()}); });
        } else {
            runHandler(Trigger::MouseMove, [this] { Move2(); });
        }
    });
    // Leaving the area by any route (straight onto a control, out of the window) is a move over
    // the bare window. Qt also says the pointer left when a box opens over the window; the
    // pointer has not moved then, and a redraw that failed again would open box after box.
    connect(Image, &ImageView::left, this, [this] {
        if (!modalOpen_) {
            runHandler(Trigger::MouseMove, [this] { Move2(); });
        }
    });

    const auto bind = [this](auto* sender, auto signal, void (TTelvor::*handler)()) {
        connect(sender, signal, this,
                [this, handler] { runHandler(Trigger::User, [&] { (this->*handler)(); }); });
    };
    const auto bindCurve = [&](int curveType, void (TTelvor::*handler)()) {
        bind(curveGroup_->button(curveType), &QAbstractButton::clicked, handler);
    };
    bindCurve(kLagrange, &TTelvor::LagrangeClick);
    bindCurve(kNewton, &TTelvor::NewtonClick);
    bindCurve(kBezier, &TTelvor::BezierClick);
    bindCurve(kC2Spline, &TTelvor::SplajnClick);
    bindCurve(kCardinal, &TTelvor::KardinalClick);
    bindCurve(kBetaSpline, &TTelvor::BetaClick);
    bindCurve(kBSpline, &TTelvor::BsplineClick);
    bindCurve(kPiecewiseBezier, &TTelvor::CiastBKClick);
    // Toggled, not clicked: Reset's changes of these two boxes redraw as well.
    bind(LomCiara, &QCheckBox::toggled, &TTelvor::Refres);
    bind(Riad, &QCheckBox::toggled, &TTelvor::Refres);
    // The user's Reset is a step of the history; the program's at start is none.
    const auto bindStep = [this](auto* sender, auto signal, void (TTelvor::*handler)()) {
        connect(sender, signal, this, [this, handler] {
            runHandler(Trigger::User, [&] {
                const WindowRecord before = recordWindow();
                (this->*handler)();
                recordStep(before);
            });
        });
    };
    bindStep(Res, &QPushButton::clicked, &TTelvor::ResetClick);
    bind(Exit2, &QPushButton::clicked, &TTelvor::ExitClick);
    bindStep(Reset1, &QAction::triggered, &TTelvor::ResetClick);
    bind(OpenPoints1, &QAction::triggered, &TTelvor::openPoints);
    bind(SavePoints1, &QAction::triggered, &TTelvor::savePoints);
    bind(Undo1, &QAction::triggered, &TTelvor::undoStep);
    bind(Redo1, &QAction::triggered, &TTelvor::redoStep);
    bind(SavePicture1, &QAction::triggered, &TTelvor::Save);
    bind(ExportPicture1, &QAction::triggered, &TTelvor::exportPicture);
    bind(Exit1, &QAction::triggered, &TTelvor::ExitClick);
    bind(About1, &QAction::triggered, &TTelvor::aboutclick);
    connectKeyboard();
}

void TTelvor::openFile(const FileName& name) {
    runHandler(Trigger::User, [&] { openPointsFrom(name); });
}

void TTelvor::runHandler(Trigger trigger, const std::function<void()>& handler) {
    // The events that a handler raises (Reset's check boxes) run inside it, as part of it.
    const bool outermostCall = !running_;
    if (outermostCall) {
        noteStart(trigger);
    }
    const Trigger outermost = running_.value_or(trigger);
    const QScopedValueRollback<std::optional<Trigger>> running(running_, outermost);
    try {
        handler();
    } catch (const std::exception& error) {
        report(outermost, errorText(error));
    }
    followState();
    // A mouse move changes no step: only clicks pick up, put down and place.
    if (outermostCall && outermost != Trigger::MouseMove) {
        keepTrackOfWork();
    }
}

void TTelvor::followState() {
    updateHistoryActions();
    if (pointsWindow_ != nullptr) {
        pointsWindow_->showPoints(ControlPoints(state_));
    }
    announcer_.announce(Image, state_);
}

void TTelvor::noteStart(Trigger trigger) {
    if (trigger != Trigger::Program) {
        startResetPending_ = false;
    }
    if (trigger != Trigger::MouseMove) {
        lastMessage_.reset();
    }
}

// Without a translation the box shows the message as the program wrote it. A translation may
// say more: a field whose text is no number is named, with its text.
QString TTelvor::errorText(const std::exception& error) const {
    const auto* failure = dynamic_cast<const TelvorError*>(&error);
    const std::optional<ParameterField> field = failure ? failure->field() : std::nullopt;
    if (field && failure->code() == ErrorCode::InvalidConversion && !LanguageInUse().isEmpty()) {
        const QLabel* caption = *field == ParameterField::E1   ? Label4
                                : *field == ParameterField::E2 ? Label5
                                                               : Label6;
        return tr("%1 \"%2\" is not a number.")
            .arg(caption->text(), QString::fromStdString(FieldText(state_, *field)));
    }
    return QString::fromStdString(WithFullStop(CoreMessage(error.what()).toStdString()));
}

// With the preview on, every mouse move redraws: a failing redraw would open a box at every
// move, and the user could not get out. A move shows a message only when it is news.
void TTelvor::report(Trigger trigger, const QString& text) {
    if (trigger == Trigger::MouseMove && lastMessage_ == text) {
        return;
    }
    lastMessage_ = text;
    showError(text);
}

void TTelvor::showError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Telvor2000"), text, QMessageBox::Ok,
                    this);
    showModal(box);
}

// Without a window manager nobody hands the activation back when a box closes, and the keys
// the user types next would reach an inactive window.
int TTelvor::showModal(QDialog& dialog) {
    const int result = [&] {
        const QScopedValueRollback<bool> open(modalOpen_, true);
        return runModal_(dialog);
    }();
    if (isVisible() && !isActiveWindow()) {
        activateWindow();
    }
    return result;
}

}  // namespace telvor
