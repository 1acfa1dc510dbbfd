/*
 * Connects the main window's controls to its handlers and catches what these throw. The
 * constructor creates the controls before it connects them, then runs Reset as a handler, so that
 * the window starts as the Reset button leaves it. The signals connected here reach their handlers
 * through runHandler, which turns a standard exception into an error box.
 */
#include "ui/telvor.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <exception>

#include "state/errors.h"
#include "ui/image_view.h"

namespace telvor {

TTelvor::TTelvor(ModalRunner runModal, QWidget* parent)
    : QMainWindow(parent), runModal_(std::move(runModal)) {
    state_.DecimalSeparator = QLocale().decimalPoint().toStdString();
    createControls();
    connectHandlers();
    runHandler([this] { ResetClick(); });
}

TTelvor::~TTelvor() {
    state_.ParamValue.clear();
}

void TTelvor::connectHandlers() {
    connect(Image, &ImageView::pressed, this, [this](Qt::MouseButton button, QPoint at) {
        // The handlers know three buttons; the extra buttons of some mice do nothing here.
        if (button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton) {
            runHandler([&] { clickdown(button, TPoint{at.x(), at.y()}); });
        }
    });
    connect(Image, &ImageView::moved, this, [this](QPoint at) {
        runHandler([&] { MoveDrag(TPoint{at.x(), at.y()}); });
    });

    // Takes buttons, check boxes and actions alike, and drops the signal's arguments, such as the
    // checked state, since these handlers take none.
    const auto bind = [this](auto* sender, auto signal, void (TTelvor::*handler)()) {
        connect(sender, signal, this, [this, handler] { runHandler([&] { (this->*handler)(); }); });
    };
    bind(Lagrange, &QAbstractButton::clicked, &TTelvor::LagrangeClick);
    bind(Newton, &QAbstractButton::clicked, &TTelvor::NewtonClick);
    bind(Bezier, &QAbstractButton::clicked, &TTelvor::BezierClick);
    bind(Splajn, &QAbstractButton::clicked, &TTelvor::SplajnClick);
    bind(kardinal, &QAbstractButton::clicked, &TTelvor::KardinalClick);
    bind(Beta, &QAbstractButton::clicked, &TTelvor::BetaClick);
    bind(bspline, &QAbstractButton::clicked, &TTelvor::BsplineClick);
    bind(ciastBK, &QAbstractButton::clicked, &TTelvor::CiastBKClick);
    // Toggled, not clicked: Reset's changes of these two boxes redraw as well.
    bind(LomCiara, &QCheckBox::toggled, &TTelvor::Refres);
    bind(Riad, &QCheckBox::toggled, &TTelvor::Refres);
    bind(Res, &QPushButton::clicked, &TTelvor::ResetClick);
    bind(Exit2, &QPushButton::clicked, &TTelvor::ExitClick);
    bind(Reset1, &QAction::triggered, &TTelvor::ResetClick);
    bind(SavePicture1, &QAction::triggered, &TTelvor::Save);
    bind(Exit1, &QAction::triggered, &TTelvor::ExitClick);
    bind(About1, &QAction::triggered, &TTelvor::aboutclick);
}

// Stops the exception here, before it can unwind through Qt's event loop. The handler ends where
// it threw, and nothing it changed until then is undone here.
void TTelvor::runHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        showError(error.what());
    }
}

void TTelvor::showError(const std::string& message) {
    // The box lives on the stack, so runModal_ must be done with it when it returns.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Telvor2000"),
                    QString::fromStdString(WithFullStop(message)), QMessageBox::Ok, this);
    runModal_(box);
}

}  // namespace telvor
