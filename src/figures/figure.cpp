#include "figures/figure.h"

#include "figures/raster_figure.h"
#include "figures/vector_figure.h"
#include "files/safe_writing.h"
#include "render/refres.h"

namespace telvor {

std::unique_ptr<Figure> MakeFigure(FigureFormat format) {
    if (format == FigureFormat::Svg || format == FigureFormat::Pdf) {
        return std::make_unique<VectorFigure>(format);
    }
    return std::make_unique<RasterFigure>(format);
}

void SaveFigure(Figure& figure, const FileName& name) {
    const QByteArray contents = figure.finish();
    if (contents.isEmpty()) {
        throw CannotCreateFile(name);
    }
    WriteFileSafely(name, contents);
}

void ExportFigure(const EditorState& s, FigureFormat format, const FileName& name) {
    // The redraw writes the state's working values; the copy keeps the window's own as they are.
    auto scene = std::make_unique<EditorState>(s);
    const std::unique_ptr<Figure> figure = MakeFigure(format);
    try {
        Refres(*scene, figure->canvas());
    } catch (const TelvorError&) {
        // The redraw that showed the picture failed the same way, and said so then.
    }
    SaveFigure(*figure, name);
}

}  // namespace telvor
