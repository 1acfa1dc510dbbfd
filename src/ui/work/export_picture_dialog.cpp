/*
 * One table ties each name filter to its suffix and format, so the filters offered, the default
 * suffix and the format returned agree. Choosing a filter changes the suffix; the format comes
 * from the first selected name, and from the filter only when that name yields none.
 */
#include "ui/work/export_picture_dialog.h"

namespace telvor {
namespace {

struct Filter {
    const char* text;
    const char* suffix;
    FigureFormat format;
};

constexpr Filter kFilters[] = {
    {"PNG (*.png)", "png", FigureFormat::Png},
    {"SVG (*.svg)", "svg", FigureFormat::Svg},
    {"PDF (*.pdf)", "pdf", FigureFormat::Pdf},
    {"TikZ (*.tex)", "tex", FigureFormat::Tikz},
};

const Filter& filterNamed(const QString& text) {
    for (const Filter& filter : kFilters) {
        if (text == QLatin1String(filter.text)) {
            return filter;
        }
    }
    // A text that matches no entry, an empty one included, counts as PNG.
    return kFilters[0];
}

}  // namespace

ExportPictureDialog::ExportPictureDialog(QWidget* parent) : SavePictureDialog(parent) {
    setWindowTitle(tr("Exportuj obrazok"));
    QStringList filters;
    for (const Filter& filter : kFilters) {
        filters << QLatin1String(filter.text);
    }
    setNameFilters(filters);
    // filterSelected reports only later choices, so the suffix for the initial filter is set here.
    followFilter(selectedNameFilter());
    connect(this, &QFileDialog::filterSelected, this, &ExportPictureDialog::followFilter);
}

FigureFormat ExportPictureDialog::format() const {
    const QStringList names = selectedFiles();
    const std::optional<FigureFormat> typed =
        names.isEmpty() ? std::nullopt : FigureFormatOfName(names.constFirst());
    return typed.value_or(filterNamed(selectedNameFilter()).format);
}

void ExportPictureDialog::followFilter(const QString& filter) {
    setDefaultSuffix(QLatin1String(filterNamed(filter).suffix));
}

}  // namespace telvor
