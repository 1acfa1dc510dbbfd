// The teaching views: the menu "Zobrazenie", its tool window, what the window's choices do, and
// the construction exported as an animation.
#include <QAction>
#include <QLineEdit>
#include <QMenuBar>

#include "figures/animation.h"
#include "render/teaching/construction_drawing.h"
#include "ui/form/telvor.h"
#include "ui/form/window_words.h"
#include "ui/language/follow_language.h"
#include "ui/tools/teaching_views_window.h"
#include "ui/work/export_animation_dialog.h"

namespace telvor {

// Between "Subor" and "O programe".
void TTelvor::createViewsMenu() {
    auto* views = new QMenu(menuBar());
    views->setObjectName(QStringLiteral("Zobrazenie1"));
    views->setFont(menuBar()->font());
    UcebnePohlady1 = views->addAction(QString());
    UcebnePohlady1->setObjectName(QStringLiteral("UcebnePohlady1"));
    FollowLanguage(views, [this, views] {
        views->setTitle(tr("&Zobrazenie"));
        UcebnePohlady1->setText(tr("&Ucebne pohlady..."));
    });
    menuBar()->insertMenu(About1, views);
    connect(UcebnePohlady1, &QAction::triggered, this,
            [this] { runHandler(Trigger::User, [this] { PohladyClick(); }); });

    // In "Subor", after "Exportuj obrazok...".
    QMenu* file = menuBar()->findChild<QMenu*>(QStringLiteral("Subor1"));
    ExportAnimation1 = new QAction(file);
    ExportAnimation1->setObjectName(QStringLiteral("ExportAnimation1"));
    FollowLanguage(ExportAnimation1,
                   [this] { ExportAnimation1->setText(tr("Exportuj &animaciu...")); });
    const QList<QAction*> entries = file->actions();
    file->insertAction(entries.value(entries.indexOf(ExportPicture1) + 1), ExportAnimation1);
    connect(ExportAnimation1, &QAction::triggered, this,
            [this] { runHandler(Trigger::User, [this] { exportAnimation(); }); });
}

void TTelvor::PohladyClick() {
    if (viewsWindow_ == nullptr) {
        createViewsWindow();
    }
    // Where it covers nothing of the main window (nor of "Body"), so that the picture and the
    // controls stay in sight and in reach; on a screen too small for that, over the controls.
    openToolWindow(
        viewsWindow_, [this](bool compact) { viewsWindow_->setCompact(compact); },
        LastResort::OverControls);
}

void TTelvor::createViewsWindow() {
    viewsWindow_ = new TeachingViewsWindow(this);
    viewsWindow_->setWords(WindowWords);
    const auto showFields = [this] {
        viewsWindow_->showFieldTexts({E1->text(), E2->text(), E3->text()});
    };
    for (QLineEdit* field : {E1, E2, E3}) {
        connect(field, &QLineEdit::textChanged, viewsWindow_, showFields);
    }
    showFields();
    showPiecesInViews();
    connect(viewsWindow_, &TeachingViewsWindow::viewsChanged, this,
            [this] { runHandler(Trigger::User, [this] { takeViews(); }); });
    // A slider redraws at every step it is dragged, like a mouse move: an error shows once.
    connect(viewsWindow_, &TeachingViewsWindow::tMoved, this,
            [this] { runHandler(Trigger::MouseMove, [this] { takeViews(); }); });
    connect(viewsWindow_, &TeachingViewsWindow::fieldChosen, this,
            [this](TeachingViewsWindow::Field field, const QString& text) {
                runHandler(Trigger::MouseMove, [&] { slideField(field, text); });
            });
    shareShortcuts(viewsWindow_, menuBar()->actions());
}

void TTelvor::takeViews() {
    state_.Views = viewsWindow_->views();
    Refres();
}

void TTelvor::slideField(int field, const QString& text) {
    QLineEdit* const fields[] = {E1, E2, E3};
    fields[field]->setText(text);
    Refres();
}

// The legend, the plot and the construction's reason, from the redraw that made the panel.
void TTelvor::showPanelInViews() {
    if (viewsWindow_ != nullptr && viewsWindow_->isVisible()) {
        viewsWindow_->showPanel(panel_);
    }
}

// The slider of t spans the pieces of the curve drawn; a t beyond them moves to the end. Without
// a curve (after Reset, say) t stays as it was, for the next curve.
void TTelvor::showPiecesInViews() {
    if (viewsWindow_ != nullptr) {
        viewsWindow_->showT(state_.Views.hundredths, HasCurve(state_)
                                                         ? std::optional<int>(state_.SegmentCount)
                                                         : std::nullopt);
        state_.Views.hundredths = viewsWindow_->views().hundredths;
    }
}

// Drawn from the state of the last redraw, as the exported picture is.
void TTelvor::exportAnimation() {
    ExportAnimationDialog dialog(this);
    if (showModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    ExportAnimation(state_, dialog.frames(), dialog.selectedFiles().constFirst(), WindowWords);
}

}  // namespace telvor
