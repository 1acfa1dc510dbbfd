#include "figures/tikz_canvas.h"

#include <QFontMetricsF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "figures/tikz_text.h"
#include "raster/glyph_cache.h"
#include "render/segment_clipping.h"

namespace telvor {
namespace {

// As in the vector canvas: a line with a vertex further out is cut at the area, widened by its
// pen, which also keeps TeX's dimensions (at most 16383 pt) far from their limit.
constexpr double kFarthestWritten = 999;
constexpr int kVerticesPerRow = 5;

struct NamedColour {
    Color colour;
    const char* name;
};

// The plain picture's colours by name, so that the source reads as the picture looks.
constexpr NamedColour kNamed[] = {
    {kWhite, "telvorwhite"}, {kBlack, "telvorblack"}, {kRed, "telvorred"},
    {kBlue, "telvorblue"},   {kOlive, "telvorolive"},
};

std::string point(const std::string& x, const std::string& y) {
    return "(" + x + "," + y + ")";
}

std::string point(double x, double y) {
    return point(TikzNumber(x), TikzNumber(y));
}

std::string colourName(Color colour) {
    for (const NamedColour& named : kNamed) {
        if (named.colour == colour) {
            return named.name;
        }
    }
    char name[16];
    std::snprintf(name, sizeof name, "telvor%02x%02x%02x", colour.r, colour.g, colour.b);
    return name;
}

QFontMetricsF metrics() {
    return QFontMetricsF(MarkerFont());
}

}  // namespace

std::string TikzPalette::nameOf(Color colour) {
    if (std::find(colours_.begin(), colours_.end(), colour) == colours_.end()) {
        colours_.push_back(colour);
    }
    return colourName(colour);
}

std::string TikzPalette::definitions() const {
    std::string lines;
    for (const Color colour : colours_) {
        lines += "\\definecolor{" + colourName(colour) + "}{RGB}{" + std::to_string(colour.r) +
                 "," + std::to_string(colour.g) + "," + std::to_string(colour.b) + "}%\n";
    }
    return lines;
}

TikzCanvas::TikzCanvas(std::string& out, TikzPalette& palette, int width, int height)
    : out_(out), palette_(palette), width_(width), height_(height) {}

void TikzCanvas::finish() {
    drawLine();
}

void TikzCanvas::setBrushColor(Color color) {
    drawLine();
    brush_ = color;
}

void TikzCanvas::setPenColor(Color color) {
    drawLine();
    pen_ = color;
}

// Filled, and outlined by a pen of one unit drawn on the box shrunk by half a unit, which covers
// the box's border as its border pixels do.
void TikzCanvas::rectangle(int x1, int y1, int x2, int y2) {
    drawLine();
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    out_ += "\\fill[" + palette_.nameOf(brush_) + "] " + point(x1, y1) + " rectangle " +
            point(x2, y2) + ";\n";
    if (!(pen_ == brush_)) {
        out_ += "\\draw[" + palette_.nameOf(pen_) + "] " + point(x1 + 0.5, y1 + 0.5) +
                " rectangle " + point(x2 - 0.5, y2 - 0.5) + ";\n";
    }
}

void TikzCanvas::moveTo(std::int64_t x, std::int64_t y) {
    startLine({Extended(x), Extended(y), x, y});
}

void TikzCanvas::lineTo(std::int64_t x, std::int64_t y) {
    extendLine({Extended(x), Extended(y), x, y});
}

void TikzCanvas::curveMoveTo(std::int64_t x, std::int64_t y, const Extended& sampleX,
                             const Extended& sampleY) {
    startLine({sampleX, sampleY, x, y});
}

void TikzCanvas::curveLineTo(std::int64_t x, std::int64_t y, const Extended& sampleX,
                             const Extended& sampleY) {
    extendLine({sampleX, sampleY, x, y});
}

void TikzCanvas::ellipse(int x1, int y1, int x2, int y2) {
    writeEllipse(x1, y1, x2, y2, point((double(x1) + x2) / 2, (double(y1) + y2) / 2));
}

// The dot's box of pixels, centred on the point rather than on its pixel, which is the box's
// middle pixel.
void TikzCanvas::dot(int x1, int y1, int x2, int y2, const Extended& x, const Extended& y) {
    writeEllipse(x1, y1, x2, y2,
                 point(TikzCoordinate(x, x1 + (x2 - x1 - 1) / 2),
                       TikzCoordinate(y, y1 + (y2 - y1 - 1) / 2)));
}

// The ellipse inscribed in a box of the size of the pixels' around the centre, outlined within
// it, if the pixels show.
void TikzCanvas::writeEllipse(int x1, int y1, int x2, int y2, const std::string& centre) {
    drawLine();
    if (x2 <= x1 || y2 <= y1 || x2 <= 0 || y2 <= 0 || x1 >= width_ || y1 >= height_) {
        return;
    }
    out_ += "\\filldraw[fill=" + palette_.nameOf(brush_) + ",draw=" + palette_.nameOf(pen_) + "] " +
            centre + " ellipse [x radius=" + TikzNumber((double(x2) - x1 - 1) / 2) +
            ",y radius=" + TikzNumber((double(y2) - y1 - 1) / 2) + "];\n";
}

void TikzCanvas::textOut(int x, int y, const std::string& text) {
    drawLine();
    const double height = metrics().height();
    if (x + textWidth(text) <= 0 || y + height <= 0 || x >= width_ || y >= height_) {
        return;
    }
    out_ += "\\node[telvortext,fill=" + palette_.nameOf(brush_) + "] at " + point(x, y) + " {" +
            TikzText(text) + "};\n";
}

// The width of the vector figures' text, so that what the panel places by it is placed alike.
int TikzCanvas::textWidth(const std::string& text) {
    return static_cast<int>(std::ceil(metrics().horizontalAdvance(QString::fromStdString(text))));
}

void TikzCanvas::startLine(const Vertex& at) {
    drawLine();
    penAt_ = at;
}

void TikzCanvas::extendLine(const Vertex& to) {
    if (line_.empty()) {
        line_.push_back(penAt_);
    }
    line_.push_back(to);
    penAt_ = to;
}

void TikzCanvas::drawLine() {
    if (line_.empty()) {
        return;
    }
    const auto written = [](const Vertex& v) {
        return point(TikzCoordinate(v.x, v.pixelX), TikzCoordinate(v.y, v.pixelY));
    };
    const auto near = [](const Vertex& v) {
        return std::fabs(static_cast<double>(v.x)) <= kFarthestWritten &&
               std::fabs(static_cast<double>(v.y)) <= kFarthestWritten;
    };
    if (std::all_of(line_.begin(), line_.end(), near)) {
        std::vector<std::string> points;
        for (const Vertex& v : line_) {
            points.push_back(written(v));
        }
        writeLine(points);
        line_.clear();
        return;
    }
    // The parts inside the area, widened by the pen: the vertices there keep their values, and
    // a part begins or ends where a segment crosses the edge.
    const ClipBox box{-1, -1, width_ + 1.0, height_ + 1.0};
    std::vector<std::string> part;
    bool continues = false;  // the part ends at the previous vertex
    for (std::size_t i = 1; i < line_.size(); ++i) {
        const double ax = static_cast<double>(line_[i - 1].x);
        const double ay = static_cast<double>(line_[i - 1].y);
        const double dx = static_cast<double>(line_[i].x) - ax;
        const double dy = static_cast<double>(line_[i].y) - ay;
        const std::optional<ClipRange> inside = ClipSegment(ax, ay, dx, dy, box);
        if (inside && (!continues || inside->enter != 0)) {
            writeLine(part);
            part = {inside->enter == 0 ? written(line_[i - 1])
                                       : point(ax + inside->enter * dx, ay + inside->enter * dy)};
        }
        if (!inside) {
            continues = false;
            continue;
        }
        part.push_back(inside->leave == 1
                           ? written(line_[i])
                           : point(ax + inside->leave * dx, ay + inside->leave * dy));
        continues = inside->leave == 1;
    }
    writeLine(part);
    line_.clear();
}

void TikzCanvas::writeLine(const std::vector<std::string>& points) {
    if (points.size() < 2) {
        return;
    }
    out_ += "\\draw[" + palette_.nameOf(pen_) + "] " + points.front();
    for (std::size_t i = 1; i < points.size(); ++i) {
        out_ += i % kVerticesPerRow == 0 ? "\n  -- " : " -- ";
        out_ += points[i];
    }
    out_ += ";\n";
}

}  // namespace telvor
