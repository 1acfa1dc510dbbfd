// The form's settings: the curve, the four boxes and the three fields, as one value.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "ui/form/telvor.h"

namespace telvor {

// The curve in force is the state's; its button is down, none after Reset.
FormSettings TTelvor::readSettings() const {
    FormSettings settings;
    settings.CurveType = state_.CurveType;
    settings.DownButton = curveGroup_->checkedId() < 0 ? 0 : curveGroup_->checkedId();
    settings.LomCiara = LomCiara->isChecked();
    settings.Riad = Riad->isChecked();
    settings.Vymazanie = Vymazanie->isChecked();
    settings.Vykr = Vykr->isChecked();
    settings.E1 = E1->text().toStdString();
    settings.E2 = E2->text().toStdString();
    settings.E3 = E3->text().toStdString();
    return settings;
}

// The texts go first, so that a redraw of a box that changes reads them as they end.
void TTelvor::applySettings(const FormSettings& settings) {
    TakeSettings(state_, settings);
    releaseCurveButtons();
    if (QAbstractButton* down = curveGroup_->button(settings.DownButton)) {
        down->setChecked(true);
    }
    E1->setText(QString::fromStdString(settings.E1));
    E2->setText(QString::fromStdString(settings.E2));
    E3->setText(QString::fromStdString(settings.E3));
    Vykr->setChecked(settings.Vykr);
    LomCiara->setChecked(settings.LomCiara);
    Riad->setChecked(settings.Riad);
    Vymazanie->setChecked(settings.Vymazanie);
}

// The boxes' own redraws would show the new points with the old settings; the one redraw after
// the step shows them together.
void TTelvor::applySettingsQuietly(const FormSettings& settings) {
    const QSignalBlocker quietPolygon(LomCiara);
    const QSignalBlocker quietMarkers(Riad);
    applySettings(settings);
}

// A down button of an exclusive group cannot be set up; the group lets go of it for a moment.
void TTelvor::releaseCurveButtons() {
    curveGroup_->setExclusive(false);
    for (QAbstractButton* button : curveGroup_->buttons()) {
        button->setChecked(false);
    }
    curveGroup_->setExclusive(true);
}

void TTelvor::showCurveInForce() {
    releaseCurveButtons();
    if (QAbstractButton* down = curveGroup_->button(state_.CurveType)) {
        down->setChecked(true);
    }
}

}  // namespace telvor
