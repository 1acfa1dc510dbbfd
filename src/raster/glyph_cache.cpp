/*
 * Turns short texts into pixel stamps: each text is rendered once in black on white, reduced to
 * ink or no ink, and then coloured for the paper asked for.
 */
#include "raster/glyph_cache.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace telvor {

QFont MarkerFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

const TextStamp& GlyphCache::stamp(const std::string& text, QRgb paper) {
    auto found = stamps_.find(text);
    if (found == stamps_.end()) {
        found = stamps_.emplace(text, render(text)).first;
    }
    TextStamp& stamp = found->second;
    // A new paper colour needs only this recolouring, not another rendering. It happens in place,
    // so a reference returned earlier for the same text changes with it.
    if (stamp.paper != paper) {
        const QRgb black = qRgb(0, 0, 0);
        stamp.pixels.resize(stamp.ink.size());
        for (std::size_t i = 0; i < stamp.ink.size(); ++i) {
            stamp.pixels[i] = stamp.ink[i] ? black : paper;
        }
        stamp.paper = paper;
    }
    return stamp;
}

TextStamp GlyphCache::render(const std::string& text) {
    if (!font_) {
        font_.emplace(MarkerFont());
    }
    const QString label = QString::fromStdString(text);
    const QFontMetrics metrics(*font_);
    TextStamp stamp;
    stamp.width = metrics.horizontalAdvance(label);
    stamp.height = metrics.height();
    // An empty text has no width; its stamp keeps empty vectors, and no painter is opened on an
    // empty image.
    if (stamp.width > 0 && stamp.height > 0) {
        QImage picture(stamp.width, stamp.height, QImage::Format_RGB32);
        picture.fill(Qt::white);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::TextAntialiasing, false);
            painter.setFont(*font_);
            painter.setPen(Qt::black);
            // drawText takes the baseline, so the ascent puts the top of the font's box at row 0.
            painter.drawText(0, metrics.ascent(), label);
        }
        stamp.ink.resize(static_cast<std::size_t>(stamp.width) * stamp.height);
        for (int y = 0; y < stamp.height; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (int x = 0; x < stamp.width; ++x) {
                stamp.ink[static_cast<std::size_t>(y) * stamp.width + x] = qGray(row[x]) < 128;
            }
        }
    }
    return stamp;
}

}  // namespace telvor
