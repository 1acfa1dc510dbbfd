#pragma once

#include <memory>
#include <string>

#include "figures/figure.h"
#include "figures/tikz_canvas.h"

namespace telvor {

// The scene as a LaTeX file of a TikZ picture, 649 x 441 units (wider by the panel when it has
// one): the colours' \definecolor lines, then the tikzpicture, for \input into a document that
// loads TikZ. One unit is \telvorunit where the document defines it, else the line's width
// divided by the figure's units, so that by default the figure is as wide as the line. Texts
// are nodes in the document's font, 11 units high as the picture's are 11 pixels.
class TikzFigure : public Figure {
  public:
    explicit TikzFigure(bool withPanel);

    Canvas& canvas() override { return *canvas_; }
    Canvas& panel() override;
    QByteArray finish() override;

  private:
    TikzPalette palette_;
    std::string body_;
    std::unique_ptr<TikzCanvas> canvas_;
    std::unique_ptr<TikzCanvas> panel_;
};

}  // namespace telvor
