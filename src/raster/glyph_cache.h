#pragma once

#include <QFont>
#include <string>
#include <unordered_map>
#include <vector>

namespace telvor {

// The font of the markers' numbers: the small sans-serif face of the classic desktop, 11 pixels
// high at 96 dots per inch, without anti-aliasing.
QFont MarkerFont();

// The pixels of a text in the canvas font: its opaque box and which pixels of it are ink.
struct TextStamp {
    int width = 0;
    int height = 0;
    std::vector<bool> ink;  // row by row
};

// Renders each text once, without anti-aliasing, and keeps it: the markers repeat the same few
// numbers on every redraw.
class GlyphCache {
  public:
    GlyphCache();
    const TextStamp& stamp(const std::string& text);

  private:
    QFont font_;
    std::unordered_map<std::string, TextStamp> stamps_;
};

}  // namespace telvor
