#pragma once

#include <optional>
#include <string>
#include <vector>

#include "constructions/blending_functions.h"
#include "constructions/curve_analysis.h"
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

// What the analysis views say in words about the current curve.
struct AnalysisPanel {
    // Why the current curve cannot be analysed (none drawn, its construction failed); nullptr
    // when it was.
    const char* reason = nullptr;
    // The arc length of the curve and of its pieces, while the length is shown.
    std::optional<Extended> length;
    std::vector<Extended> pieceLengths;
    // While the joints are shown: every joint's class, joint K at index K - 1; none for a curve
    // of one piece.
    std::optional<std::vector<JointContinuity>> joints;
    // While the osculating circle is shown: the signed curvature at t, NaN where the speed is
    // zero (the radius is 1 / |kappa|).
    std::optional<Extended> curvatureAtT;
    std::string decimalSeparator = ".";
};

struct TeachingPanel {
    // The current curve (when one is chosen) and the compared ones, while any curve is compared.
    std::optional<std::vector<LegendEntry>> legend;
    // While the blending functions are plotted.
    std::optional<BasisPlot> plot;
    // Why the construction at t shows nothing, while it is on; nullptr when it shows.
    const char* constructionReason = nullptr;
    // While the joints, the osculating circle or the length are shown.
    std::optional<AnalysisPanel> analysis;
};

// Whether the analysis views have words to say beside the picture.
inline bool HasAnalysisWords(const ViewSettings& views) {
    return views.joints || views.osculating || views.length;
}

// Whether the views put anything beside the picture: a legend, a plot or the analysis's words.
inline bool HasPanel(const ViewSettings& views) {
    return !views.compared.empty() || views.basis || HasAnalysisWords(views);
}

}  // namespace telvor
