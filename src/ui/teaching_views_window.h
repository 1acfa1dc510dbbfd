#pragma once

#include <QDialog>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "state/view_settings.h"

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;

namespace telvor {

class AnimationPlayer;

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
    // range, without writing them; the slider of t shows t within the pieces of the curve
    // drawn, one unit each. Without a curve there is nothing to hold t to: it stays as it is,
    // and the slider's range grows to hold it if need be.
    void showFieldTexts(const std::array<QString, 3>& texts);
    void showT(int hundredths, std::optional<int> pieces);

    // Its smallest useful size: the compared curves in one column, shorter sliders.
    void setCompact(bool compact);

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
    void createPlayer(QWidget* group, QGridLayout* grid);
    void createParameters();
    void arrangeCompared(int columns);
    // A group of this window; its title and tooltip, marked with QT_TR_NOOP, follow the language.
    QGroupBox* captionedGroup(const char* title, const char* toolTip);
    // A box of this window that turns a view on or off, telling viewsChanged.
    QCheckBox* viewBox(QWidget* group, const QString& name);
    void turnEverythingOff();
    void playOrStop();
    // "Prehrat" or, while playing, "Zastavit".
    void showPlayCaption();
    void showTLabel();
    QString fieldText(Field field) const;

    QGridLayout* comparedGrid_ = nullptr;
    std::vector<std::pair<int, QCheckBox*>> compared_;  // each curve's box, by CurveType
    QCheckBox* construction_ = nullptr;
    QSlider* t_ = nullptr;
    QLabel* tLabel_ = nullptr;
    AnimationPlayer* player_ = nullptr;
    QPushButton* play_ = nullptr;
    QCheckBox* loop_ = nullptr;
    QSpinBox* speed_ = nullptr;
    std::array<ParameterSlider, 3> parameters_{};
    QCheckBox* basis_ = nullptr;
};

}  // namespace telvor
