#pragma once

#include <QDialog>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "render/teaching/teaching_panel.h"
#include "render/teaching/words.h"
#include "state/view_settings.h"

class QCheckBox;
class QDialogButtonBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSlider;
class QSpinBox;
class QVBoxLayout;

namespace telvor {

class AnalysisWordsView;
class AnimationPlayer;
class PanelPartView;

// The tool window "Ucebne pohlady": the teaching views and the parameter fields turned by hand.
// It only says what the user chose; the main window keeps the state and redraws. What the views
// show beside the picture it shows itself, from the redraw's panel: the legend under the compare
// boxes, the plot of the blending functions under its box, and why the construction at t shows
// nothing under the slider of t, and the analysis's words under the boxes of "Rozbor". Closing it
// turns every view off.
class TeachingViewsWindow : public QDialog {
    Q_OBJECT

  public:
    // The sliders' widths at the window's own size and at its smallest useful size.
    static constexpr int kSliderWidth = 180;
    static constexpr int kCompactSliderWidth = 110;
    // The range of the comb's scale, in percent of the scale that makes its longest tooth about
    // 60 px.
    static constexpr int kLeastCombPercent = 10;
    static constexpr int kMostCombPercent = 400;

    // The parameter fields, in the order of their sliders.
    enum Field { AlfaBeta1, Beta2, Stupen };

    explicit TeachingViewsWindow(QWidget* parent);

    // The views as chosen: all off while the window is closed.
    ViewSettings views() const;
    // The speed of the player of t, in steps a second, as chosen (also while the window is
    // closed).
    int stepsPerSecond() const;

    // Follow the main window: the sliders move to the field texts that are numbers in their
    // range, without writing them; the slider of t shows t within the pieces of the curve
    // drawn, one unit each. Without a curve there is nothing to hold t to: it stays as it is,
    // and the slider's range grows to hold it if need be.
    void showFieldTexts(const std::array<QString, 3>& texts);
    void showT(int hundredths, std::optional<int> pieces);

    // Its smallest useful size: the compared curves in one column, shorter sliders, the plot
    // no higher than it needs.
    void setCompact(bool compact);
    // Its size with all that it holds in sight, at the size chosen by setCompact.
    QSize wantedSize() const;
    // The size it opens at: the wanted one.
    QSize sizeHint() const override;
    // How much taller it may grow as the legend and the plot come.
    int growthToCome() const;
    // Narrower than its smallest useful size, as far as it goes towards `width`.
    void narrowTo(int width);

    // The words of the legend, the plot, the construction and the analysis, in the window's
    // language.
    void setWords(Translate words);
    // What the last redraw made for beside the picture. Where a part comes or goes, the window
    // takes the size it then wants, within the screen; on a screen too short for it the
    // contents scroll.
    void showPanel(const TeachingPanel& panel);

  protected:
    // It opens within the screen, as it stays there when parts come and go.
    void showEvent(QShowEvent* event) override;

  signals:
    // A box was checked or cleared.
    void viewsChanged();
    // The slider of t moved.
    void tMoved();
    // The slider of the comb's scale moved.
    void combScaleMoved();
    // A parameter slider moved: the text it writes into the field, in the user's locale.
    void fieldChosen(Field field, const QString& text);

  private:
    struct ParameterSlider {
        QSlider* slider;
        int stepsPerUnit;  // 100: the slider moves the field's value by 0.01
    };

    void settleLayouts();
    void fitToContents();
    void createCompare();
    void createConstruction();
    void createPlayer(QWidget* group, QGridLayout* grid);
    void createParameters();
    void createAnalysis();
    // The comb's scale beside its slider, which is in use while the comb is on.
    void showCombScale();
    void arrangeCompared(int columns);
    // A group of this window; its title and tooltip, marked with QT_TR_NOOP, follow the language.
    QGroupBox* captionedGroup(const char* title, const char* toolTip);
    // A box of this window that turns a view on or off, telling viewsChanged.
    QCheckBox* viewBox(QWidget* group, const QString& name);
    void turnEverythingOff();
    // Whether a view that follows t is on: the construction or the osculating circle.
    bool followsT() const;
    void playOrStop();
    // "Prehrat" or, while playing, "Zastavit".
    void showPlayCaption();
    void showConstructionReason();
    void showTLabel();
    QString fieldText(Field field) const;

    bool compact_ = false;
    QScrollArea* scroll_ = nullptr;
    QWidget* contents_ = nullptr;
    QVBoxLayout* groups_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    QGridLayout* comparedGrid_ = nullptr;
    PanelPartView* legend_ = nullptr;
    PanelPartView* plot_ = nullptr;
    QLabel* constructionReason_ = nullptr;
    const char* reason_ = nullptr;  // why the construction at t shows nothing, a source text
    Translate words_ = SourceText;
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
    QCheckBox* comb_ = nullptr;
    QSlider* combScale_ = nullptr;
    QLabel* combScaleLabel_ = nullptr;
    QCheckBox* joints_ = nullptr;
    QCheckBox* osculating_ = nullptr;
    QCheckBox* length_ = nullptr;
    QCheckBox* ghost_ = nullptr;
    AnalysisWordsView* analysisWords_ = nullptr;
};

}  // namespace telvor
