#include "ui/tools/panel_part_view.h"

#include <QPaintEngine>
#include <QPainter>

#include "figures/scene_recording.h"
#include "figures/vector_canvas.h"
#include "raster/raster_canvas.h"
#include "render/teaching/basis_plot_drawing.h"
#include "render/teaching/legend_drawing.h"
#include "render/teaching/panel_drawing.h"
#include "ui/language/follow_language.h"

namespace telvor {
namespace {

// The size of the plot in the figures' panel: the widget's own, where the window leaves room.
constexpr QSize kPlotSize(kPanelPlotBox.width, 190);

}  // namespace

PanelPartView::PanelPartView(Part part, QWidget* parent) : QWidget(parent), part_(part) {
    setObjectName(part == Part::Legend ? QStringLiteral("Legenda")
                                       : QStringLiteral("BazoveFunkcieGraf"));
    FollowLanguage(this, [this] {
        setAccessibleName(part_ == Part::Legend ? tr("Legenda") : tr("Graf bazovych funkcii"));
        showWords();
    });
    setSizePolicy(QSizePolicy::Preferred,
                  part == Part::Legend ? QSizePolicy::Fixed : QSizePolicy::MinimumExpanding);
    hide();
}

PanelPartView::~PanelPartView() = default;

void PanelPartView::setWords(Translate words) {
    words_ = std::move(words);
    showWords();
}

// Told to a screen reader only when it changes: the redraw comes at every mouse move.
void PanelPartView::showWords() {
    const QString words = description();
    if (words != accessibleDescription()) {
        setAccessibleDescription(words);
        setToolTip(words);
    }
    update();
}

void PanelPartView::showPanel(const TeachingPanel& panel) {
    const bool has = part_ == Part::Legend ? panel.legend.has_value() : panel.plot.has_value();
    if (has) {
        if (part_ == Part::Legend) {
            const bool linesChanged = !legend_ || legend_->size() != panel.legend->size();
            legend_ = panel.legend;
            if (linesChanged) {
                updateGeometry();
            }
        } else {
            plot_ = panel.plot;
        }
        showWords();
    }
    setVisible(has);
}

void PanelPartView::setSmallest(bool smallest) {
    smallest_ = smallest;
    narrowest_ = 0;
    updateGeometry();
}

void PanelPartView::setNarrowest(int width) {
    narrowest_ = width;
    updateGeometry();
}

// At the smallest size a long line of the legend is cut at the window's edge; the tooltip holds
// it whole.
QSize PanelPartView::sizeHint() const {
    return smallest_ ? minimumSizeHint()
           : part_ == Part::Legend
               ? QSize(kPanelPlotBox.width, LegendHeight(legend_ ? legend_->size() : 1))
               : kPlotSize;
}

QSize PanelPartView::minimumSizeHint() const {
    return QSize(
        narrowest_ > 0 ? narrowest_ : kPlotMinWidth,
        part_ == Part::Legend ? LegendHeight(legend_ ? legend_->size() : 1) : kPlotMinHeight);
}

// On a screen of more device pixels than logical ones it is drawn at the screen's resolution, as
// the vector figures draw the panel; else on its bitmap, as the raster figures do.
void PanelPartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (painter.paintEngine()->paintDevice()->devicePixelRatioF() > 1) {
        painter.setRenderHint(QPainter::Antialiasing);
        VectorCanvas canvas(painter, QSizeF(size()), FineMarkerFont());
        drawPart(canvas);
        canvas.finish();
        return;
    }
    if (!canvas_ || canvas_->image().size() != size()) {
        canvas_ = std::make_unique<RasterCanvas>(size());
    }
    canvas_->beginRedraw();
    drawPart(*canvas_);
    painter.drawImage(0, 0, canvas_->image());
}

void PanelPartView::drawPart(Canvas& canvas) const {
    const PanelBox box{0, 0, width(), height()};
    if (part_ == Part::Legend && legend_) {
        DrawLegend(*legend_, canvas, box, words_);
    } else if (part_ == Part::Plot && plot_) {
        DrawBasisPlot(*plot_, canvas, box, words_);
    }
}

QString PanelPartView::description() const {
    QStringList lines;
    const auto say = [this](const char* context, const char* source) {
        return QString::fromStdString(words_(context, source));
    };
    if (part_ == Part::Legend && legend_) {
        for (const LegendEntry& entry : *legend_) {
            QString line = say(kCurvesContext, entry.caption);
            if (entry.reason != nullptr) {
                line += QStringLiteral(": ") + say(kViewsContext, entry.reason);
            }
            lines << line;
        }
    } else if (part_ == Part::Plot && plot_) {
        lines << QString::fromStdString(BasisPlotTitle(*plot_, words_));
        if (plot_->reason != nullptr) {
            lines << say(kViewsContext, plot_->reason);
        }
    }
    return lines.join(QStringLiteral("\n"));
}

}  // namespace telvor
