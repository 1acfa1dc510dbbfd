#include "ui/form/telvor.h"

#include <QLocale>

#include "ui/area/accessibility.h"
#include "ui/area/image_view.h"
#include "ui/language/follow_language.h"
#include "ui/menus/main_menu.h"
#include "ui/tools/tool_windows.h"
#include "ui/work/work.h"

namespace telvor {

TTelvor::TTelvor(ModalRunner runModal, QWidget* parent)
    : QMainWindow(parent), runModal_(std::move(runModal)) {
    InstallAccessibleInterfaces();
    // The user's number format, kept for the window's lifetime and shared with its tool window.
    setLocale(QLocale());
    state_.DecimalSeparator = locale().decimalPoint().toStdString();
    work_ = std::make_unique<Work>(
        state_,
        Work::Window{this, [this](QDialog& dialog) { return showModal(dialog); },
                     [this](const QString& text) { showError(text); },
                     [this] { return readSettings(); },
                     [this](const FormSettings& settings) { applySettingsQuietly(settings); }});
    createControls();
    tools_ = std::make_unique<ToolWindows>(
        this, Image, std::array<const QLineEdit*, 3>{E1, E2, E3},
        ToolWindows::Connect{[this](TeachingViewsWindow* views) { connectViewsWindow(views); },
                             [this](PointsWindow* points) { connectPointsWindow(points); }});
    setAcceptDrops(true);
    connectHandlers();
    // Texts that are made from the state follow the language as the controls' captions do.
    FollowLanguage(this, [this] {
        work_->showTitle();
        showPiecewiseReason();
        announcer_.announceNewWords(Image);
    });
    runHandler(Trigger::Program, [this] { ResetClick(); });
}

TTelvor::~TTelvor() = default;

}  // namespace telvor
