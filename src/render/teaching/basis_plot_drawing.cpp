#include "render/teaching/basis_plot_drawing.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <string>

#include "render/segment_clipping.h"
#include "render/teaching/view_colours.h"
#include "render/teaching/view_lines.h"

namespace telvor {
namespace {

constexpr int kTextHeight = 13;  // a line of the canvas's font
constexpr int kMargin = 4;
constexpr int kRightRoom = 8;
constexpr int kValueRoom = kPlotSideRoom - kRightRoom;
constexpr int kTickLength = 3;
constexpr int kSwatchWidth = 12;
// Every colour shows once while the functions are at most this many.
constexpr std::size_t kKeyedByRow = 6;
// Between two numbers of the key under the functions: enough to read them as two.
constexpr int kKeyGap = 8;
// The values shown: the splines' weights lie in [0, 1], the cardinal spline's dip below 0, and
// the interpolation polynomials' swing far out, which would flatten everything else.
constexpr double kLowestShown = -1.5;
constexpr double kHighestShown = 2.5;

// The values' range: 0 to 1 and whatever the functions reach beyond, within the limits.
struct Range {
    double lowest = 0;
    double highest = 1;
    bool clipped = false;
};

Range fittedRange(const BlendingFunctions& functions) {
    Range range;
    for (const std::vector<double>& function : functions.values) {
        for (const double value : function) {
            if (std::isfinite(value)) {
                range.lowest = std::min(range.lowest, value);
                range.highest = std::max(range.highest, value);
            }
        }
    }
    range.clipped = range.lowest < kLowestShown || range.highest > kHighestShown;
    range.lowest = std::max(range.lowest, kLowestShown);
    range.highest = std::min(range.highest, kHighestShown);
    return range;
}

// The plot's frame of pixels: the range's parameters 0..1 across, the values upwards, with a
// little room above the highest and below the lowest.
struct Frame {
    Frame(int left, int top, int right, int bottom, const Range& range)
        : left(left), top(top), right(right), bottom(bottom) {
        const double room = (range.highest - range.lowest) / 20;
        low = range.lowest - room;
        high = range.highest + room;
    }

    double xOf(double parameter) const { return left + parameter * (right - left); }
    double yOf(double value) const {
        return bottom - (value - low) / (high - low) * (bottom - top);
    }
    bool holds(double x, double y) const {
        return x >= left && x <= right && y >= top && y <= bottom;
    }

    int left, top, right, bottom;
    double low, high;
};

// The plot's lines are drawn from their values: on pixels, each end rounded to the nearest.
void moveTo(Canvas& canvas, double x, double y) {
    canvas.curveMoveTo(std::llround(x), std::llround(y), x, y);
}

void lineTo(Canvas& canvas, double x, double y) {
    canvas.curveLineTo(std::llround(x), std::llround(y), x, y);
}

void line(Canvas& canvas, double x0, double y0, double x1, double y1) {
    moveTo(canvas, x0, y0);
    lineTo(canvas, x1, y1);
}

// The part of the segment inside the frame, if any; it goes on from the pen when the pen is at
// (x0, y0) and that end is inside. Whether the pen is then at (x1, y1).
bool clippedLine(Canvas& canvas, const Frame& f, double x0, double y0, double x1, double y1,
                 bool penAtStart = false) {
    if (f.holds(x0, y0) && f.holds(x1, y1)) {
        if (!penAtStart) {
            moveTo(canvas, x0, y0);
        }
        lineTo(canvas, x1, y1);
        return true;
    }
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const std::optional<ClipRange> inside =
        ClipSegment(x0, y0, dx, dy,
                    {static_cast<double>(f.left), static_cast<double>(f.top),
                     static_cast<double>(f.right), static_cast<double>(f.bottom)});
    if (!inside) {
        return false;
    }
    if (!penAtStart || inside->enter != 0) {
        moveTo(canvas, x0 + inside->enter * dx, y0 + inside->enter * dy);
    }
    lineTo(canvas, x0 + inside->leave * dx, y0 + inside->leave * dy);
    return inside->leave == 1;
}

void text(Canvas& canvas, int x, int y, const std::string& words) {
    canvas.setBrushColor(kWhite);
    canvas.textOut(x, y, words);
}

// A text centred on x, kept within the box.
void centredText(Canvas& canvas, PanelBox box, double x, int y, const std::string& words) {
    const int width = canvas.textWidth(words);
    const int left = std::clamp(static_cast<int>(std::lround(x)) - width / 2, box.left,
                                std::max(box.left, box.right() - width));
    text(canvas, left, y, words);
}

std::string title(const BasisPlot& plot, const Range& range, const Translate& words) {
    if (plot.caption == nullptr) {
        return words(kViewsContext, TELVOR_TRANSLATE_NOOP("Views", "Bazove funkcie"));
    }
    std::string title = words(kCurvesContext, plot.caption);
    if (plot.reason != nullptr) {
        return title;
    }
    title += ": ";
    title += plot.functions.wholeRange
                 ? words(kViewsContext, TELVOR_TRANSLATE_NOOP("Views", "cely rozsah"))
                 : words(kViewsContext, TELVOR_TRANSLATE_NOOP("Views", "usek")) + " " +
                       std::to_string(plot.firstT);
    if (range.clipped) {
        title += ", " + words(kViewsContext, TELVOR_TRANSLATE_NOOP("Views", "orezane"));
    }
    return title;
}

// The title in as many lines as the box needs, each broken after a colon or a comma; the top of
// what follows it.
int drawTitle(Canvas& canvas, PanelBox box, int top, const std::string& title) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (from < title.size()) {
        const std::size_t mark = title.find_first_of(":,", from);
        const std::size_t end = mark == std::string::npos ? title.size() : mark + 1;
        parts.push_back(title.substr(from, end - from));
        from = title.find_first_not_of(' ', end);
        from = from == std::string::npos ? title.size() : from;
    }
    std::string line;
    for (const std::string& part : parts) {
        const std::string longer = line.empty() ? part : line + " " + part;
        if (!line.empty() && canvas.textWidth(longer) > box.width - 2 * kMargin) {
            text(canvas, box.left + kMargin, top, line);
            top += kTextHeight;
            line = part;
        } else {
            line = longer;
        }
    }
    text(canvas, box.left + kMargin, top, line);
    return top + kTextHeight;
}

// Room left of the frame for the widest value that may be labelled there, inside the box.
int valueRoom(const BasisPlot& plot, Canvas& canvas, const Range& range) {
    int widest = std::max(canvas.textWidth("0"), canvas.textWidth("1"));
    if (range.lowest < 0) {
        widest =
            std::max(widest, canvas.textWidth(WeightText(range.lowest, plot.decimalSeparator)));
    }
    if (range.highest > 1) {
        widest =
            std::max(widest, canvas.textWidth(WeightText(range.highest, plot.decimalSeparator)));
    }
    return std::max(kValueRoom, widest + kTickLength + 2);
}

// The values 0 and 1 as light lines labelled left of the frame; the lowest and the highest value
// shown ticked and labelled where they lie apart from those.
void drawValues(const BasisPlot& plot, Canvas& canvas, const Frame& f, const Range& range) {
    UseColour(canvas, kValueLine);
    for (const double level : {0.0, 1.0}) {
        line(canvas, f.left + 1, f.yOf(level), f.right - 1, f.yOf(level));
    }
    const auto label = [&](double value, const std::string& words) {
        const int y = static_cast<int>(std::lround(f.yOf(value)));
        UseColour(canvas, kLightGrey);
        line(canvas, f.left - kTickLength, f.yOf(value), f.left, f.yOf(value));
        text(canvas, f.left - kTickLength - 1 - canvas.textWidth(words), y - kTextHeight / 2,
             words);
    };
    label(0, "0");
    label(1, "1");
    const double apart = (f.high - f.low) * (kTextHeight + 1) / (f.bottom - f.top);
    if (range.lowest < -apart) {
        label(range.lowest, WeightText(range.lowest, plot.decimalSeparator));
    }
    if (range.highest > 1 + apart) {
        label(range.highest, WeightText(range.highest, plot.decimalSeparator));
    }
}

// Ticks under the frame at its ends and at every mark, t at both ends and the letter t between.
void drawTAxis(const BasisPlot& plot, Canvas& canvas, PanelBox box, const Frame& f) {
    UseColour(canvas, kLightGrey);
    std::vector<double> marks = plot.functions.marks;
    marks.push_back(0);
    marks.push_back(1);
    for (const double mark : marks) {
        if (mark >= 0 && mark <= 1) {
            const double x = f.xOf(mark);
            line(canvas, x, f.bottom, x, f.bottom + kTickLength + 1);
        }
    }
    const int y = f.bottom + kTickLength + 1;
    centredText(canvas, box, f.left, y, std::to_string(plot.firstT));
    centredText(canvas, box, f.right, y, std::to_string(plot.lastT));
    centredText(canvas, box, (f.left + f.right) / 2.0, y, "t");
}

// One line through the values while they stay finite and inside the frame, so that a figure's
// function is a smooth line rather than a chain of separate segments.
void drawFunction(Canvas& canvas, const Frame& f, const std::vector<double>& values) {
    const double last = static_cast<double>(values.size() - 1);
    bool penAtStart = false;
    for (std::size_t i = 1; i < values.size(); ++i) {
        penAtStart = std::isfinite(values[i - 1]) && std::isfinite(values[i]) &&
                     clippedLine(canvas, f, f.xOf((i - 1) / last), f.yOf(values[i - 1]),
                                 f.xOf(i / last), f.yOf(values[i]), penAtStart);
    }
}

// A key: the colour as a bar under or a swatch before the words.
void keyEntry(Canvas& canvas, int x, int y, Color colour, const std::string& key, bool bar) {
    UseColour(canvas, colour);
    const int width = canvas.textWidth(key);
    if (bar) {
        canvas.rectangle(x, y + kTextHeight, x + width, y + kTextHeight + 3);
        text(canvas, x, y, key);
    } else {
        canvas.rectangle(x, y + 5, x + kSwatchWidth, y + 9);
        text(canvas, x + kSwatchWidth + 3, y, key);
    }
}

// Few functions: a row of swatches with their points' numbers. Many: each number under the
// function's home, left out where it would overlap the one before.
void drawKey(const BlendingFunctions& functions, Canvas& canvas, PanelBox box, const Frame& f,
             int top, Color (*colourOf)(int)) {
    const std::size_t count = std::min(functions.keys.size(), functions.values.size());
    const auto entryWidth = [&](std::size_t i) {
        return kSwatchWidth + 3 + canvas.textWidth(functions.keys[i]) + 9;
    };
    int rowWidth = kMargin;
    for (std::size_t i = 0; i < count; ++i) {
        rowWidth += entryWidth(i);
    }
    // A row that the box cuts gives way to the numbers under the homes, where there are homes.
    const bool rowFits = rowWidth - 9 <= box.width;
    if ((count <= kKeyedByRow && rowFits) || functions.homes.size() < count) {
        int x = box.left + kMargin;
        for (std::size_t i = 0; i < count; ++i) {
            keyEntry(canvas, x, top, colourOf(static_cast<int>(i)), functions.keys[i], false);
            x += entryWidth(i);
        }
        return;
    }
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&functions](std::size_t a, std::size_t b) {
        return functions.homes[a] < functions.homes[b];
    });
    // Where each number goes, if anywhere: the last one first, so that both ends show.
    const auto placed = [&](std::size_t i) -> std::optional<int> {
        const double home = functions.homes[i];
        const int width = canvas.textWidth(functions.keys[i]);
        const int x = static_cast<int>(std::lround(f.xOf(home))) - width / 2;
        if (home < 0 || home > 1 || x < box.left || x + width > box.right()) {
            return std::nullopt;
        }
        return x;
    };
    std::optional<std::size_t> last;
    for (auto i = order.rbegin(); i != order.rend() && !last; ++i) {
        last = placed(*i) ? std::optional<std::size_t>(*i) : std::nullopt;
    }
    int free = box.left;
    const int end = last ? *placed(*last) - kKeyGap : box.right();
    for (const std::size_t i : order) {
        const std::optional<int> x = placed(i);
        const int width = canvas.textWidth(functions.keys[i]);
        if (i == last || !x || *x < free || *x + width > end) {
            continue;
        }
        keyEntry(canvas, *x, top, colourOf(static_cast<int>(i)), functions.keys[i], true);
        free = *x + width + kKeyGap;
    }
    if (last) {
        keyEntry(canvas, *placed(*last), top, colourOf(static_cast<int>(*last)),
                 functions.keys[*last], true);
    }
}

}  // namespace

void DrawBasisPlot(const BasisPlot& plot, Canvas& canvas, PanelBox box, const Translate& words) {
    UseColour(canvas, kWhite);
    canvas.rectangle(box.left, box.top, box.right(), box.bottom());
    const BlendingFunctions& functions = plot.functions;
    const Range range = fittedRange(functions);
    const int titleBottom = drawTitle(canvas, box, box.top + 2, title(plot, range, words));
    if (plot.reason != nullptr) {
        text(canvas, box.left + kMargin, titleBottom + 2, words(kViewsContext, plot.reason));
        return;
    }

    const int keyTop = box.bottom() - kTextHeight - 5;
    const Frame f(box.left + valueRoom(plot, canvas, range), titleBottom + 8,
                  box.right() - kRightRoom, keyTop - kTextHeight - kTickLength - 4, range);
    canvas.setBrushColor(kWhite);
    canvas.setPenColor(kLightGrey);
    canvas.rectangle(f.left, f.top, f.right + 1, f.bottom + 1);
    drawValues(plot, canvas, f, range);
    drawTAxis(plot, canvas, box, f);
    if (plot.t) {
        UseColour(canvas, Lighter(kPointAtT, 30));
        clippedLine(canvas, f, f.xOf(*plot.t), f.top, f.xOf(*plot.t), f.bottom);
    }
    // The four weights of a piece in the colours of the construction's spokes.
    Color (*colourOf)(int) =
        !functions.wholeRange && functions.values.size() == 4 ? BlendColour : FunctionColour;
    for (std::size_t i = 0; i < functions.values.size(); ++i) {
        UseColour(canvas, colourOf(static_cast<int>(i)));
        drawFunction(canvas, f, functions.values[i]);
    }
    drawKey(functions, canvas, box, f, keyTop, colourOf);
}

std::string BasisPlotTitle(const BasisPlot& plot, const Translate& words) {
    return title(plot, fittedRange(plot.functions), words);
}

}  // namespace telvor
