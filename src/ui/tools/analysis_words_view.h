#pragma once

#include <QListWidget>
#include <optional>

#include "render/teaching/teaching_panel.h"
#include "render/teaching/words.h"

namespace telvor {

// What the analysis views say in words (the lengths, the class of every joint, the curvature at
// t, or why there is nothing to say), one line a row: a list that Tab reaches and the arrow keys
// go through, so that a screen reader reads it line by line. It shows while the last redraw's
// panel has the analysis.
class AnalysisWordsView : public QListWidget {
    Q_OBJECT

  public:
    // At most this many lines in sight; more scroll.
    static constexpr int kMostRows = 10;

    explicit AnalysisWordsView(QWidget* parent);

    // The words it writes, in the window's language.
    void setWords(Translate words);
    void showPanel(const TeachingPanel& panel);

    // As wide as the group makes it, at least as wide as the plot's least; as high as its lines,
    // up to kMostRows.
    QSize sizeHint() const override;

  protected:
    void focusInEvent(QFocusEvent* event) override;

  private:
    // The lines in the words of the language now; the row the keyboard is on stays where it was.
    void showLines();
    int heightFor(int rows) const;

    Translate words_ = SourceText;
    std::optional<AnalysisPanel> analysis_;
};

}  // namespace telvor
