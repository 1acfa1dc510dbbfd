#include "figures/vector_figure.h"

#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>

#include "render/teaching/panel_drawing.h"
#include "state/program_title.h"

namespace telvor {
namespace {

std::unique_ptr<QPaintDevice> svgDocument(QIODevice& output, QSize size) {
    auto svg = std::make_unique<QSvgGenerator>();
    svg->setOutputDevice(&output);
    svg->setTitle(QString::fromLatin1(kProgramTitle));
    // At CSS pixels per inch, one unit is one pixel of the drawing area.
    svg->setResolution(96);
    svg->setSize(size);
    svg->setViewBox(QRect(QPoint(0, 0), size));
    return svg;
}

std::unique_ptr<QPaintDevice> pdfDocument(QIODevice& output, QSize size) {
    auto pdf = std::make_unique<QPdfWriter>(&output);
    pdf->setTitle(QString::fromLatin1(kProgramTitle));
    pdf->setCreator(QString::fromLatin1(kProgramTitle));
    // One page of the figure's size, one unit a point.
    pdf->setResolution(72);
    pdf->setPageSize(QPageSize(QSizeF(size), QPageSize::Point));
    pdf->setPageMargins(QMarginsF(0, 0, 0, 0));
    return pdf;
}

// Qt's SVG generator gives the document's size in millimetres, which readers turn into a
// rounded number of pixels: the start tag gets the size in pixels instead.
QByteArray sizedInPixels(QByteArray svg, QSize size) {
    const qsizetype start = svg.indexOf("<svg");
    const qsizetype end = svg.indexOf('>', start);
    if (start < 0 || end < 0) {
        return svg;
    }
    QString tag = QString::fromUtf8(svg.mid(start, end - start));
    static const QRegularExpression width(QStringLiteral("\\swidth=\"[^\"]*\""));
    static const QRegularExpression height(QStringLiteral("\\sheight=\"[^\"]*\""));
    tag.replace(width, QStringLiteral(" width=\"%1\"").arg(size.width()));
    tag.replace(height, QStringLiteral(" height=\"%1\"").arg(size.height()));
    return svg.replace(start, end - start, tag.toUtf8());
}

}  // namespace

VectorFigure::VectorFigure(FigureFormat format, bool withPanel)
    : Figure(withPanel), buffer_(&contents_) {
    buffer_.open(QIODevice::WriteOnly);
    const QSize size = FigureSize(withPanel);
    document_ =
        format == FigureFormat::Pdf ? pdfDocument(buffer_, size) : svgDocument(buffer_, size);
    painter_.begin(document_.get());
    canvas_ = std::make_unique<VectorCanvas>(painter_);
}

// The picture is done: what it left open is drawn, and the painter moves to the panel's origin,
// clipped to the panel.
Canvas& VectorFigure::panel() {
    if (!panel_) {
        canvas_->finish();
        painter_.translate(kDrawingWidth, 0);
        panel_ = std::make_unique<VectorCanvas>(painter_, QSizeF(kPanelWidth, kDrawingHeight));
    }
    return *panel_;
}

VectorFigure::~VectorFigure() {
    if (painter_.isActive()) {
        painter_.end();
    }
}

QByteArray VectorFigure::finish() {
    (panel_ ? panel_ : canvas_)->finish();
    if (!painter_.end()) {
        return {};
    }
    if (auto* svg = dynamic_cast<QSvgGenerator*>(document_.get())) {
        return sizedInPixels(contents_, svg->size());
    }
    return contents_;
}

}  // namespace telvor
