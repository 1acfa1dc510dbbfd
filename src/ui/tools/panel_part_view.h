#pragma once

#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "render/teaching/teaching_panel.h"
#include "render/teaching/words.h"

namespace telvor {

class Canvas;
class RasterCanvas;

// A part of what the teaching views show beside the picture (the legend, or the plot of the
// blending functions) as a widget of the tool window. It paints what the core draws into the
// figures' panel, with the same routine, on a raster canvas of its own size (or, on a screen of
// more device pixels than logical ones, as vector graphics), from the panel that the last redraw
// made: a hidden part costs the redraw nothing.
class PanelPartView : public QWidget {
    Q_OBJECT

  public:
    enum class Part { Legend, Plot };

    PanelPartView(Part part, QWidget* parent);
    ~PanelPartView() override;

    // The words it writes, in the window's language.
    void setWords(Translate words);
    // At the smallest useful size it asks for no more room than it needs to be of use.
    void setSmallest(bool smallest);
    // Narrower than the smallest useful width, for a screen that leaves no more room; 0 for none.
    void setNarrowest(int width);
    // The panel of the last redraw: the part shows while the panel has it, and is painted anew at
    // the next paint.
    void showPanel(const TeachingPanel& panel);

    Part part() const { return part_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Its description and tooltip, and the painting, in the words of the language now.
    void showWords();
    void drawPart(Canvas& canvas) const;
    // What the part says, for a screen reader.
    QString description() const;

    Part part_;
    bool smallest_ = false;
    int narrowest_ = 0;
    Translate words_ = SourceText;
    std::optional<std::vector<LegendEntry>> legend_;
    std::optional<BasisPlot> plot_;
    std::unique_ptr<RasterCanvas> canvas_;  // of the widget's size, made again when it changes
};

}  // namespace telvor
