// The teaching views: the menu "Zobrazenie", its tool window, and what the window's choices do.
#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>

#include "render/views/construction_drawing.h"
#include "ui/follow_language.h"
#include "ui/teaching_views_window.h"
#include "ui/telvor.h"

namespace telvor {

// Between "Subor" and "O programe".
void TTelvor::createViewsMenu() {
    auto* views = new QMenu(menuBar());
    views->setObjectName(QStringLiteral("Zobrazenie1"));
    views->setFont(menuBar()->font());
    UcebnePohlady1 = views->addAction(QString());
    UcebnePohlady1->setObjectName(QStringLiteral("UcebnePohlady1"));
    FollowLanguage(views, [this, views] {
        views->setTitle(tr("Zobrazenie"));
        UcebnePohlady1->setText(tr("Ucebne pohlady..."));
    });
    createLanguageMenu(views);
    menuBar()->insertMenu(About1, views);
    connect(UcebnePohlady1, &QAction::triggered, this,
            [this] { runHandler(Trigger::User, [this] { PohladyClick(); }); });
}

void TTelvor::PohladyClick() {
    if (viewsWindow_ == nullptr) {
        createViewsWindow();
    }
    if (!viewsWindow_->isVisible()) {
        placeViewsWindow();
    }
    viewsWindow_->show();
    viewsWindow_->raise();
    viewsWindow_->activateWindow();
}

void TTelvor::createViewsWindow() {
    viewsWindow_ = new TeachingViewsWindow(this);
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
}

// Beside the main window where the screen has room, so that the drawing area stays in sight;
// otherwise at the screen's right edge.
void TTelvor::placeViewsWindow() {
    const QRect screen = this->screen()->availableGeometry();
    const QRect main = frameGeometry();
    const QSize size = viewsWindow_->sizeHint();
    int left = main.right() + 1;
    if (left + size.width() > screen.right() + 1) {
        left = main.left() - size.width() >= screen.left() ? main.left() - size.width()
                                                           : screen.right() + 1 - size.width();
    }
    const int top = std::clamp(main.top(), screen.top(),
                               std::max(screen.top(), screen.bottom() + 1 - size.height()));
    viewsWindow_->move(left, top);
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

// The slider of t spans the pieces of the curve drawn; a t beyond them moves to the end.
void TTelvor::showPiecesInViews() {
    if (viewsWindow_ != nullptr) {
        viewsWindow_->showPieces(HasCurve(state_) ? state_.SegmentCount : 1);
        state_.Views.hundredths = viewsWindow_->views().hundredths;
    }
}

}  // namespace telvor
