/*
 * Assembles a TikZ picture as one string: a head with usage notes, colour definitions and picture
 * options, then a body of clipped scopes. The canvases append their commands straight to the
 * shared body and register colours in the shared palette. The drawing area comes first; the first
 * request for the panel closes its scope and opens the panel's, so the drawing must be complete by
 * then. The head is built last, when the colours are known.
 */
#include "figures/tikz_figure.h"

#include <QFontMetricsF>

#include "figures/tikz_text.h"
#include "raster/glyph_cache.h"
#include "render/teaching/panel_drawing.h"

namespace telvor {
namespace {

std::string box(int width, int height) {
    return "(0,0) rectangle (" + std::to_string(width) + "," + std::to_string(height) + ")";
}

// Every line of the file's head ends in %, so that \input adds no space to the paragraph.
std::string head(QSize size, const std::string& colours) {
    const std::string width = std::to_string(size.width());
    const std::string height = std::to_string(size.height());
    // The marker font's ascent and descent become the fixed text height and depth of the label
    // nodes, so a label's box is equally high whatever letters it holds.
    const QFontMetricsF font(MarkerFont());
    return "% Telvor2000 figure: a TikZ picture of " + width + " x " + height +
           " units.\n"
           "% In a LaTeX document that loads TikZ (\\usepackage{tikz}): \\input this file. The\n"
           "% figure is as wide as the line; for another size give one unit first, as in\n"
           "% \\newcommand\\telvorunit{0.5pt}. On its own, as a page of the figure's size:\n"
           "%   \\documentclass{article}\\usepackage{tikz}\n"
           "%   \\usepackage[papersize={" +
           width + "bp," + height +
           "bp},margin=0pt]{geometry}\\pagestyle{empty}\n"
           "%   \\begin{document}\\enlargethispage{1in}\\noindent\\input{FILE}\\end{document}\n"
           "\\ifdefined\\telvorsize\\else\\newdimen\\telvorsize\\fi%\n" +
           colours +
           "\\begingroup%\n"
           "\\ifdefined\\telvorunit\\setlength\\telvorsize{\\telvorunit}%\n"
           "\\else\\setlength\\telvorsize{\\dimexpr\\linewidth/" +
           width +
           "\\relax}\\fi%\n"
           "\\begin{tikzpicture}[x=\\telvorsize,y=-\\telvorsize,line width=\\telvorsize,%\n"
           "  line cap=butt,line join=round,telvortext/.style={anchor=north west,inner sep=0pt,%\n"
           "  text height=" +
           TikzNumber(font.ascent()) + "\\telvorsize,text depth=" + TikzNumber(font.descent()) +
           "\\telvorsize,%\n"
           "  font=\\fontsize{11\\telvorsize}{13\\telvorsize}\\selectfont}]%\n"
           "\\useasboundingbox " +
           box(size.width(), size.height()) + ";\n";
}

// Leaves the scope open: panel() closes the drawing area's, and finish() closes whichever is open
// at the end.
std::string scope(const std::string& shift, int width) {
    return "\\begin{scope}" + shift + "\n\\clip " + box(width, kDrawingHeight) + ";\n";
}

}  // namespace

TikzFigure::TikzFigure(bool withPanel)
    : Figure(withPanel), canvas_(std::make_unique<TikzCanvas>(body_, palette_)) {
    body_ = scope("", kDrawingWidth);
}

// The picture is done: what it left open is written, and the panel's scope begins at its
// origin, clipped to the panel.
Canvas& TikzFigure::panel() {
    if (!panel_) {
        // Must come before the scope is closed; a line still pending would otherwise be written
        // later, inside the panel's shifted and clipped scope.
        canvas_->finish();
        body_ += "\\end{scope}\n" +
                 scope("[shift={(" + std::to_string(kDrawingWidth) + ",0)}]", kPanelWidth);
        panel_ = std::make_unique<TikzCanvas>(body_, palette_, kPanelWidth, kDrawingHeight);
    }
    return *panel_;
}

QByteArray TikzFigure::finish() {
    (panel_ ? panel_ : canvas_)->finish();
    // The definitions are read only after the canvas has finished, because writing its last line
    // can name a pen colour for the first time.
    const std::string file = head(FigureSize(withPanel()), palette_.definitions()) + body_ +
                             "\\end{scope}\n\\end{tikzpicture}%\n\\endgroup%\n";
    return QByteArray::fromStdString(file);
}

}  // namespace telvor
