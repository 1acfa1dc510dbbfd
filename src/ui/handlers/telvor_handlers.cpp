// The design's handlers: each changes the editor state and ends in the one redraw, Refres; Reset
// ends in clearing the area instead.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QMessageBox>
#include <QToolTip>
#include <memory>

#include "constructions/catalog.h"
#include "figures/bitmap.h"
#include "render/refres.h"
#include "state/point_editing.h"
#include "ui/area/image_view.h"
#include "ui/form/telvor.h"
#include "ui/tools/tool_windows.h"
#include "ui/work/save_picture_dialog.h"
#include "ui/work/work.h"

namespace telvor {

// The redraw reads the form's settings as the controls hold them now.
void TTelvor::Refres() {
    TakeSettings(state_, readSettings());
    // Scheduled first: a redraw that fails still shows what it left on the canvas.
    Image->update();
    screen_.setRecording(Image->wantsScene());
    // What goes beside the picture is made only for a tool window that shows it; a failed
    // redraw's panel says why the views show nothing.
    try {
        telvor::Refres(state_, screen_, {}, tools_->panelToFill());
    } catch (const TelvorError&) {
        tools_->showPanel();
        throw;
    }
    tools_->fitTToPieces(state_);
    tools_->showPanel();
}

// The last redraw once more, on a copy of the state, through the recording: the same pixels (a
// preview, which the state no longer holds, goes until the pointer moves again) with their scene.
// No handler: nothing changes, and a failure was told when the picture was first drawn.
void TTelvor::drawSceneAgain() {
    screen_.setRecording(Image->wantsScene());
    auto scene = std::make_unique<EditorState>(state_);
    try {
        telvor::Refres(*scene, screen_);
    } catch (const TelvorError&) {
    }
    Image->update();
}

void TTelvor::clickdown(Qt::MouseButton button, TPoint at) {
    using Kind = AreaStep::Kind;
    if (button == Qt::LeftButton) {
        noteStep(Vymazanie->isChecked() ? Kind::Delete : Kind::Place, at);
    } else {
        noteStep(IsDragging(state_) ? Kind::PutDown : Kind::PickUp, at, state_.DragIndex);
    }
    editPoints([&] {
        if (button == Qt::LeftButton) {
            if (Vymazanie->isChecked()) {
                DeleteNearest(state_, at);
            } else {
                ClickImage(at);
            }
        } else if (state_.DragIndex == kNoDrag) {
            setCursor(Qt::SizeAllCursor);
            PickUpNearest(state_, at);
        } else {
            PutDown(state_);
            setCursor(Qt::CrossCursor);
        }
    });
}

void TTelvor::editPoints(const std::function<void()>& edit) {
    const std::vector<TPoint> before = ControlPoints(state_);
    const bool wasDragging = IsDragging(state_);
    edit();
    work_->recordClick(before, wasDragging);
    Refres();
}

void TTelvor::ClickImage(TPoint at) {
    telvor::ClickImage(state_, at);
}

void TTelvor::MoveDrag(TPoint at) {
    if (Vykr->isChecked()) {
        const PreviewPoint preview(state_, at);
        Refres();
    }
    if (IsDragging(state_)) {
        setCursor(Qt::SizeAllCursor);
        MoveDragged(state_, at);
        Refres();
    } else {
        setCursor(Qt::CrossCursor);
    }
}

// The pointer has left the drawing area: the preview goes, a dragged point goes back home.
void TTelvor::Move2() {
    if (Vykr->isChecked() || LomCiara->isChecked()) {
        Refres();
    }
    if (IsDragging(state_)) {
        ReturnDragged(state_);
        Refres();
    }
    setCursor(Qt::ArrowCursor);
}

// Reset's state and settings come from the core; here the controls take the settings. The two
// display boxes redraw when they change (an area without points), and the area is then cleared:
// Reset ends in a white area, not in a redraw.
void TTelvor::ResetClick() {
    ResetState(state_);
    applySettings(ResetSettings());
    screen_.setRecording(Image->wantsScene());
    ClearArea(state_, screen_);
    Image->update();
}

void TTelvor::Save() {
    SavePictureDialog dialog(this);
    if (showModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    SaveBitmap(canvas_.image(), dialog.selectedFiles().constFirst());
}

void TTelvor::aboutclick() {
    QMessageBox box(QMessageBox::Information, tr("Information"),
                    tr("Telvor2000 project by Dravnik."), QMessageBox::Ok, this);
    showModal(box);
}

void TTelvor::ekeydown(int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        Refres();
    }
}

void TTelvor::ExitClick() {
    close();
}

void TTelvor::chooseCurve(int curveType) {
    noteStep(AreaStep::Kind::Curve);
    state_.CurveType = curveType;
    piecewiseRefused_ = false;
    showPiecewiseReason();
    Refres();
}

void TTelvor::LagrangeClick() {
    chooseCurve(kLagrange);
}

void TTelvor::NewtonClick() {
    chooseCurve(kNewton);
}

void TTelvor::BezierClick() {
    chooseCurve(kBezier);
}

void TTelvor::SplajnClick() {
    chooseCurve(kC2Spline);
}

void TTelvor::KardinalClick() {
    chooseCurve(kCardinal);
}

void TTelvor::BetaClick() {
    chooseCurve(kBetaSpline);
}

void TTelvor::BsplineClick() {
    chooseCurve(kBSpline);
}

// The piecewise Bezier curve needs four points; with fewer the press is refused: the curve type
// in force stays, its button goes down again (the press has released it), and the window says
// why, at once beside the button and from then on in its tooltip and accessible description.
void TTelvor::CiastBKClick() {
    if (PointCount(state_) >= FindCurve(kPiecewiseBezier)->fewestPoints) {
        chooseCurve(kPiecewiseBezier);
        return;
    }
    noteStep(AreaStep::Kind::Curve);
    showCurveInForce();
    piecewiseRefused_ = true;
    showPiecewiseReason();
    areaStep_->refusal = piecewiseReason();
    QAbstractButton* button = curveGroup_->button(kPiecewiseBezier);
    QToolTip::showText(button->mapToGlobal(QPoint(0, button->height())), button->toolTip(), button);
    Refres();
}

QString TTelvor::piecewiseReason() const {
    return piecewiseRefused_ ? tr("Ciastkova BK potrebuje aspon %1 body.")
                                   .arg(FindCurve(kPiecewiseBezier)->fewestPoints)
                             : QString();
}

void TTelvor::showPiecewiseReason() {
    const QString reason = piecewiseReason();
    QAbstractButton* button = curveGroup_->button(kPiecewiseBezier);
    button->setToolTip(reason);
    button->setAccessibleDescription(reason);
}

}  // namespace telvor
