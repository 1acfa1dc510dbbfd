#pragma once

#include <QFont>
#include <QRgb>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace telvor {

// The font of the markers' numbers: the small sans-serif face of the classic desktop, 11 pixels
// high at 96 dots per inch, without anti-aliasing.
QFont MarkerFont();

// The pixels of a text in the canvas font: its opaque box and which pixels of it are ink, and
// the box's rows ready to copy onto a paper of one colour.
struct TextStamp {
    int width = 0;
    int height = 0;
    std::vector<bool> ink;     // row by row
    QRgb paper = 0;            // no colour: qRgb sets the alpha byte
    std::vector<QRgb> pixels;  // row by row, black ink on the paper colour
};

// Renders each text once, without anti-aliasing, and keeps it: the markers repeat the same few
// numbers on every redraw. The font is set up at the first text, so that pictures without one
// need no fonts.
class GlyphCache {
  public:
    // The stamp of the text with its pixels made for the given paper colour.
    const TextStamp& stamp(const std::string& text, QRgb paper);

  private:
    TextStamp render(const std::string& text);

    std::optional<QFont> font_;
    std::unordered_map<std::string, TextStamp> stamps_;
};

}  // namespace telvor
