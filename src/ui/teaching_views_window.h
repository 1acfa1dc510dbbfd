#pragma once

#include <QDialog>
#include <array>

#include "state/view_settings.h"

class QCheckBox;
class QLabel;
class QSlider;

namespace telvor {

// The tool window "Ucebne pohlady": the teaching views and the parameter fields turned by hand.
// It only says what the user chose; the main window keeps the state and redraws. Closing it
// turns every view off.
class TeachingViewsWindow : public QDialog {
    Q_OBJECT

  public:
    // The parameter fields, in the order of their sliders.
    enum Field { AlfaBeta1, Beta2, Stupen };

    explicit TeachingViewsWindow(QWidget* parent);

    // The views as chosen: all off while the window is closed.
    ViewSettings views() const;

    // Follow the main window: the sliders move to the field texts that are numbers in their
    // range, without writing them; the range of t follows the pieces of the current curve.
    void showFieldTexts(const std::array<QString, 3>& texts);
    void showPieces(int pieces);

  signals:
    // A box was checked or cleared.
    void viewsChanged();
    // The slider of t moved.
    void tMoved();
    // A parameter slider moved: the text it writes into the field, in the user's locale.
    void fieldChosen(Field field, const QString& text);

  private:
    struct ParameterSlider {
        QSlider* slider;
        int stepsPerUnit;  // 100: the slider moves the field's value by 0.01
    };

    void createCompare();
    void createConstruction();
    void createParameters();
    // A box of this window that turns a view on or off, telling viewsChanged.
    QCheckBox* viewBox(QWidget* group, const QString& name);
    void turnEverythingOff();
    void showT();
    QString fieldText(Field field) const;

    std::array<QCheckBox*, 8> compared_{};
    QCheckBox* construction_ = nullptr;
    QSlider* t_ = nullptr;
    QLabel* tLabel_ = nullptr;
    std::array<ParameterSlider, 3> parameters_{};
    QCheckBox* basis_ = nullptr;
};

}  // namespace telvor
