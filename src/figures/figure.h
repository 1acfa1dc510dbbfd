#pragma once

#include <QByteArray>
#include <memory>

#include "figures/figure_format.h"
#include "files/file_name.h"
#include "render/canvas.h"
#include "state/editor_state.h"

namespace telvor {

// One picture file in the making: the redraw draws its scene on the figure's canvas, and the
// figure then gives the file's contents. A figure of a failed redraw holds what was drawn.
class Figure {
  public:
    virtual ~Figure() = default;

    virtual Canvas& canvas() = 0;
    // Ends the drawing and gives the file's contents; empty if they cannot be made.
    virtual QByteArray finish() = 0;
};

// A figure of the drawing area: the raster picture for BMP and PNG, vector graphics of 649 x 441
// units for SVG and PDF.
std::unique_ptr<Figure> MakeFigure(FigureFormat format);

// Finishes the figure and writes it through WriteFileSafely; a failure throws
// TelvorError("Cannot create file NAME").
void SaveFigure(Figure& figure, const FileName& name);

// Draws the scene of `s` once more, on a copy, and writes it as a figure: the figure holds what
// the picture of the same redraw holds, also when that redraw fails. Only writing the file can
// fail.
void ExportFigure(const EditorState& s, FigureFormat format, const FileName& name);

}  // namespace telvor
