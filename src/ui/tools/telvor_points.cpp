// The tool window "Body": exact coordinates of the points, typed as steps of the history.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/form/telvor.h"
#include "ui/language/follow_language.h"
#include "ui/tools/points_window.h"

namespace telvor {

// "Zobrazenie" -> "Body...", after the teaching views.
void TTelvor::createPointsEntry() {
    auto* views = menuBar()->findChild<QMenu*>(QStringLiteral("Zobrazenie1"));
    Body1 = views->addAction(QString());
    Body1->setObjectName(QStringLiteral("Body1"));
    FollowLanguage(Body1, [this] { Body1->setText(tr("&Body...")); });
    connect(Body1, &QAction::triggered, this,
            [this] { runHandler(Trigger::User, [this] { BodyClick(); }); });
}

void TTelvor::BodyClick() {
    if (pointsWindow_ == nullptr) {
        createPointsWindow();
    }
    // As the teaching views' window is placed, beside the main window and the other tool window,
    // covering neither; on a screen too small for that, over the left of the picture, so that
    // the controls and the teaching views stay in reach.
    openToolWindow(
        pointsWindow_, [this](bool compact) { pointsWindow_->setCompact(compact); },
        LastResort::OverPicture);
}

void TTelvor::createPointsWindow() {
    pointsWindow_ = new PointsWindow(this);
    pointsWindow_->showPoints(ControlPoints(state_));
    connect(pointsWindow_, &PointsWindow::pointTyped, this, [this](int index, int x, int y) {
        runHandler(Trigger::User, [&] { typeCoordinate(index, TPoint{x, y}); });
    });
    shareShortcuts(pointsWindow_, menuBar()->actions());
}

// As a point that a click puts there: a step of its own, or part of the drag in progress.
void TTelvor::typeCoordinate(int index, TPoint at) {
    if (index < 0 || index > state_.LastIndex) {
        return;
    }
    editPoints([&] { state_.Points[index] = at; });
}

}  // namespace telvor
