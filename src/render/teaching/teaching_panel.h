#pragma once

#include <optional>
#include <string>
#include <vector>

#include "constructions/blending_functions.h"
#include "state/color.h"
#include "state/view_settings.h"

namespace telvor {

// What the teaching views show beside the picture rather than in it, as one redraw made it: the
// window shows it in its tool window, a figure in a panel right of the picture.

// One line of the legend: a curve in its colour, with the word that says why it is not drawn.
struct LegendEntry {
    Color colour;
    const char* caption;
    const char* reason = nullptr;  // nullptr when the curve is drawn
};

// The plot of the current construction's blending functions.
struct BasisPlot {
    const char* caption = nullptr;  // the current curve's caption; nullptr without a curve type
    // Why there are no functions to plot; nullptr when there are.
    const char* reason = nullptr;
    BlendingFunctions functions;
    // t at the ends of the plotted range: 0 and the number of pieces over the whole range, the
    // piece's ends over one piece.
    int firstT = 0;
    int lastT = 1;
    // Where t lies on the range, as a fraction of it, while the construction at t is shown.
    std::optional<double> t;
    std::string decimalSeparator = ".";
};

struct TeachingPanel {
    // The current curve (when one is chosen) and the compared ones, while any curve is compared.
    std::optional<std::vector<LegendEntry>> legend;
    // While the blending functions are plotted.
    std::optional<BasisPlot> plot;
    // Why the construction at t shows nothing, while it is on; nullptr when it shows.
    const char* constructionReason = nullptr;
};

// Whether the views put anything beside the picture: a legend or a plot.
inline bool HasPanel(const ViewSettings& views) {
    return !views.compared.empty() || views.basis;
}

}  // namespace telvor
