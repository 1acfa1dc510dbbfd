#pragma once

#include <string>
#include <vector>

#include "render/canvas.h"
#include "state/editor_state.h"

namespace telvor {

// The colours of a TikZ figure, each named once (telvorblue, telvorc0c0c0, ...) and defined
// with \definecolor at the top of the file.
class TikzPalette {
  public:
    // The colour's name, which is defined from now on.
    std::string nameOf(Color colour);
    // The \definecolor lines of every colour named, in the order first named.
    std::string definitions() const;

  private:
    std::vector<Color> colours_;
};

// The redraw as TikZ commands, in the units of the drawing area's pixels (origin top left, y
// downwards: the picture's options turn it), for the scope of a tikzpicture that clips to the
// area. As the vector canvas draws it: the curve and every line computed from values goes
// through its values, written with the decimals of TikzCoordinate; lines one unit wide, shapes
// outlined within their box, texts as nodes of the style telvortext on a box of the brush.
//
// Each line (the polygon, one column of the curve) is one \draw, written when the next
// operation begins or the drawing ends.
class TikzCanvas : public Canvas {
  public:
    TikzCanvas(std::string& out, TikzPalette& palette, int width = kDrawingWidth,
               int height = kDrawingHeight);

    // Writes what is still open. Call once the redraw is done, also after a failed one.
    void finish();

    void setBrushColor(Color color) override;
    void setPenColor(Color color) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void moveTo(std::int64_t x, std::int64_t y) override;
    void lineTo(std::int64_t x, std::int64_t y) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void dot(int x1, int y1, int x2, int y2, const Extended& x, const Extended& y) override;
    void textOut(int x, int y, const std::string& text) override;
    int textWidth(const std::string& text) override;
    void curveMoveTo(std::int64_t x, std::int64_t y, const Extended& sampleX,
                     const Extended& sampleY) override;
    void curveLineTo(std::int64_t x, std::int64_t y, const Extended& sampleX,
                     const Extended& sampleY) override;

  private:
    // A vertex: its value and the pixel the redraw rounded it to.
    struct Vertex {
        Extended x;
        Extended y;
        std::int64_t pixelX;
        std::int64_t pixelY;
    };

    void startLine(const Vertex& at);
    void extendLine(const Vertex& to);
    void drawLine();
    void writeLine(const std::vector<std::string>& points);
    void writeEllipse(int x1, int y1, int x2, int y2, const std::string& centre);

    std::string& out_;
    TikzPalette& palette_;
    int width_;
    int height_;
    Color brush_ = {255, 255, 255};
    Color pen_ = {0, 0, 0};
    Vertex penAt_{0, 0, 0, 0};
    std::vector<Vertex> line_;  // the vertices since the last move, not written yet
};

}  // namespace telvor
