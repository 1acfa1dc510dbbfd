#include "ui/tools/analysis_words_view.h"

#include <QAccessible>
#include <QTimer>
#include <algorithm>

#include "render/teaching/analysis_words.h"
#include "render/teaching/basis_plot_drawing.h"
#include "ui/language/follow_language.h"

namespace telvor {

AnalysisWordsView::AnalysisWordsView(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("RozborSlova"));
    // Read, never edited: the rows are for reading one at a time.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFocusPolicy(Qt::StrongFocus);
    // A line too long for a narrow window ends in "..."; its tooltip and a screen reader have it
    // whole.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideRight);
    setUniformItemSizes(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    FollowLanguage(this, [this] {
        setAccessibleName(tr("Vysledky rozboru"));
        setToolTip(
            tr("Dlzka, spojitost v spojoch a krivost v t v slovach, riadok po riadku "
               "(sipky hore a dole)."));
        showLines();
    });
    hide();
}

void AnalysisWordsView::setWords(Translate words) {
    words_ = std::move(words);
    showLines();
}

void AnalysisWordsView::showPanel(const TeachingPanel& panel) {
    analysis_ = panel.analysis;
    showLines();
    setVisible(analysis_.has_value() && count() > 0);
}

void AnalysisWordsView::showLines() {
    QStringList lines;
    if (analysis_) {
        for (const std::string& line : AnalysisLines(*analysis_, words_)) {
            lines << QString::fromStdString(line);
        }
    }
    if (lines.size() != count()) {
        const int row = currentRow();
        clear();
        addItems(lines);
        for (int i = 0; i < count(); ++i) {
            item(i)->setToolTip(lines[i]);
        }
        // The row stays where the keyboard is in the list. Elsewhere the list has no row: a new one
        // would take a screen reader's focus away from the control the user is on.
        if (hasFocus() && count() > 0) {
            setCurrentRow(std::clamp(row, 0, count() - 1));
        }
        updateGeometry();
        return;
    }
    // The redraw comes at every mouse move: a row changes only where its words do.
    for (int i = 0; i < count(); ++i) {
        if (item(i)->text() != lines[i]) {
            item(i)->setText(lines[i]);
            item(i)->setToolTip(lines[i]);
        }
    }
}

// The keyboard comes into the list on its first row, which a screen reader then reads. Qt tells the
// reader of the list itself after this event, which would leave it with the list and how many
// rows it has: the row follows once Qt is done.
void AnalysisWordsView::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    QTimer::singleShot(0, this, [this] {
        if (!hasFocus() || count() == 0) {
            return;
        }
        if (currentRow() < 0) {
            setCurrentRow(0);
        }
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(currentRow());
        QAccessible::updateAccessibility(&focus);
    });
}

int AnalysisWordsView::heightFor(int rows) const {
    const int row = count() > 0 ? sizeHintForRow(0) : fontMetrics().height();
    return rows * row + 2 * frameWidth();
}

QSize AnalysisWordsView::sizeHint() const {
    return QSize(kPlotMinWidth, heightFor(std::clamp(count(), 1, kMostRows)));
}

}  // namespace telvor
