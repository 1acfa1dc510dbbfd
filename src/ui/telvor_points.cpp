// The tool window "Body": exact coordinates of the points, typed as steps of the history.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

#include "ui/points_window.h"
#include "ui/telvor.h"

namespace telvor {

// "Zobrazenie" -> "Body...", after the teaching views.
void TTelvor::createPointsEntry() {
    auto* views = menuBar()->findChild<QMenu*>(QStringLiteral("Zobrazenie1"));
    Body1 = views->addAction(tr("&Body..."));
    Body1->setObjectName(QStringLiteral("Body1"));
    connect(Body1, &QAction::triggered, this,
            [this] { runHandler(Trigger::User, [this] { BodyClick(); }); });
}

void TTelvor::BodyClick() {
    if (pointsWindow_ == nullptr) {
        createPointsWindow();
    }
    if (!pointsWindow_->isVisible()) {
        placePointsWindow();
    }
    pointsWindow_->show();
    pointsWindow_->raise();
    pointsWindow_->activateWindow();
}

void TTelvor::createPointsWindow() {
    pointsWindow_ = new PointsWindow(this);
    pointsWindow_->showPoints(ControlPoints(state_));
    connect(pointsWindow_, &PointsWindow::pointTyped, this, [this](int index, int x, int y) {
        runHandler(Trigger::User, [&] { typeCoordinate(index, TPoint{x, y}); });
    });
}

// Left of the main window where the screen has room (the teaching views go to the right);
// otherwise at the screen's left edge.
void TTelvor::placePointsWindow() {
    const QRect screen = this->screen()->availableGeometry();
    const QRect main = frameGeometry();
    const QSize size = pointsWindow_->sizeHint();
    const int left = std::max(screen.left(), main.left() - size.width());
    const int top = std::clamp(main.top(), screen.top(),
                               std::max(screen.top(), screen.bottom() + 1 - size.height()));
    pointsWindow_->move(left, top);
}

// As a point that a click puts there: a step of its own, or part of the drag in progress.
void TTelvor::typeCoordinate(int index, TPoint at) {
    if (index < 0 || index > state_.LastIndex) {
        return;
    }
    editPoints([&] { state_.Points[index] = at; });
}

}  // namespace telvor
