// The handler boundary: every handler runs inside runHandler, which reports its failure in an
// error box and lets no exception go on into Qt; after it, what follows the state without
// drawing, and the work's title and autosave.
#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <exception>

#include "state/errors.h"
#include "state/parameters.h"
#include "state/program_title.h"
#include "ui/area/image_view.h"
#include "ui/form/telvor.h"
#include "ui/language/core_texts.h"
#include "ui/language/language.h"
#include "ui/menus/main_menu.h"
#include "ui/tools/tool_windows.h"
#include "ui/work/work.h"

namespace telvor {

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
    if (!outermostCall) {
        return;
    }
    speakStep();
    // A repeated input changes no step: only clicks pick up, put down and place.
    if (outermost != Trigger::Repeated) {
        work_->keepTrack();
    }
}

void TTelvor::followState() {
    menu_->Undo1->setEnabled(work_->canUndo());
    menu_->Redo1->setEnabled(work_->canRedo());
    tools_->showPoints(state_);
    announcer_.announce(Image, state_);
}

void TTelvor::noteStep(AreaStep::Kind kind, TPoint at, int point) {
    areaStep_ = AreaStep{kind, ControlPoints(state_), state_.CurveType, at, point, QString()};
}

void TTelvor::speakStep() {
    if (areaStep_) {
        announcer_.say(Image, SpokenNews(*areaStep_, state_));
        areaStep_.reset();
    }
}

void TTelvor::noteStart(Trigger trigger) {
    if (trigger != Trigger::Program) {
        startResetPending_ = false;
    }
    if (trigger != Trigger::Repeated) {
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
// move, and the user could not get out. A repeated input shows a message only when it is news.
void TTelvor::report(Trigger trigger, const QString& text) {
    if (trigger == Trigger::Repeated && lastMessage_ == text) {
        return;
    }
    lastMessage_ = text;
    showError(text);
}

void TTelvor::showError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QString(kProgramTitle), text, QMessageBox::Ok, this);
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
