/*
 * Turns one redraw of an editor state into the contents of a picture file. The format decides
 * which figure class receives the drawing; the redraw fills its canvas and, where there is one,
 * its panel; finishing the figure then gives the bytes to write. Drawing has to come before
 * saving, because finish() ends the drawing.
 */
#include "figures/figure.h"

#include "figures/raster_figure.h"
#include "figures/tikz_figure.h"
#include "figures/vector_figure.h"
#include "files/safe_writing.h"
#include "render/teaching/panel_drawing.h"

namespace telvor {

QSize FigureSize(bool withPanel) {
    return QSize(kDrawingWidth + (withPanel ? kPanelWidth : 0), kDrawingHeight);
}

std::unique_ptr<Figure> MakeFigure(FigureFormat format, bool withPanel) {
    if (format == FigureFormat::Svg || format == FigureFormat::Pdf) {
        return std::make_unique<VectorFigure>(format, withPanel);
    }
    if (format == FigureFormat::Tikz) {
        return std::make_unique<TikzFigure>(withPanel);
    }
    // Bmp and Png both end here, as would any format without a branch above.
    return std::make_unique<RasterFigure>(format, withPanel);
}

void DrawFigure(EditorState& s, Figure& figure, const Translate& words,
                const ConstructionObserver& afterConstruction) {
    if (!figure.withPanel()) {
        Refres(s, figure.canvas(), afterConstruction);
        return;
    }
    // The redraw is handed this along with the canvas, so the panel can be drawn only after Refres
    // has returned or thrown.
    TeachingPanel panel;
    try {
        Refres(s, figure.canvas(), afterConstruction, &panel);
    } catch (const TelvorError&) {
        DrawTeachingPanel(panel, figure.panel(), words);
        throw;
    }
    DrawTeachingPanel(panel, figure.panel(), words);
}

void SaveFigure(Figure& figure, const FileName& name) {
    const QByteArray contents = figure.finish();
    // Thrown before WriteFileSafely is called, so empty contents are never written under the name.
    if (contents.isEmpty()) {
        throw CannotCreateFile(name);
    }
    WriteFileSafely(name, contents);
}

void ExportFigure(const EditorState& s, FigureFormat format, const FileName& name,
                  const Translate& words) {
    // The redraw writes the state's working values; the copy keeps the window's own as they are.
    auto scene = std::make_unique<EditorState>(s);
    const std::unique_ptr<Figure> figure = MakeFigure(format, HasPanel(s.Views));
    try {
        DrawFigure(*scene, *figure, words);
    } catch (const TelvorError&) {
        // The redraw that showed the picture failed the same way, and said so then.
    }
    SaveFigure(*figure, name);
}

}  // namespace telvor
