#pragma once

#include <QByteArray>
#include <QSize>
#include <memory>

#include "figures/figure_format.h"
#include "files/file_name.h"
#include "render/canvas.h"
#include "render/refres.h"
#include "render/teaching/words.h"
#include "state/editor_state.h"

namespace telvor {

// One picture file in the making: the redraw draws its scene on the figure's canvas, and the
// figure then gives the file's contents. A figure of a failed redraw holds what was drawn.
//
// A figure with a panel is wider by the teaching views' panel (kPanelWidth), right of the
// picture: the legend and the plot of the blending functions, which the picture never holds.
class Figure {
  public:
    explicit Figure(bool withPanel) : withPanel_(withPanel) {}
    virtual ~Figure() = default;

    bool withPanel() const { return withPanel_; }
    // The drawing area.
    virtual Canvas& canvas() = 0;
    // The panel, for a figure with one; asked for once the picture is drawn.
    virtual Canvas& panel() = 0;
    // Ends the drawing and gives the file's contents; empty if they cannot be made.
    virtual QByteArray finish() = 0;

  private:
    bool withPanel_;
};

// The size of a figure in pixels: the drawing area's, wider by the panel when it has one.
QSize FigureSize(bool withPanel);

// A figure of the drawing area: the raster picture for BMP and PNG, vector graphics of as many
// units as it has pixels for SVG, PDF and TikZ.
std::unique_ptr<Figure> MakeFigure(FigureFormat format, bool withPanel = false);

// The redraw of `s` on the figure, and for a figure with a panel what the teaching views show
// beside the picture, in the words that `words` gives. A failing redraw's panel says why the
// views show nothing; its TelvorError is thrown once the panel is drawn.
void DrawFigure(EditorState& s, Figure& figure, const Translate& words = SourceText,
                const ConstructionObserver& afterConstruction = {});

// Finishes the figure and writes it through WriteFileSafely; a failure throws
// TelvorError("Cannot create file NAME").
void SaveFigure(Figure& figure, const FileName& name);

// Draws the scene of `s` once more, on a copy, and writes it as a figure, with the panel when
// the views put anything beside the picture: the figure holds what the picture of the same
// redraw holds, also when that redraw fails. Only writing the file can fail.
void ExportFigure(const EditorState& s, FigureFormat format, const FileName& name,
                  const Translate& words = SourceText);

}  // namespace telvor
