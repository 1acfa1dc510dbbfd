/*
 * Plots the current curve's blending functions in a small box of fixed size. DrawBlendingPlot
 * fixes the frame in pixels, asks for one sample of each function per pixel column, and paints
 * from back to front: the box, the joints, the levels 0 and 1, t, the functions, then the title.
 * Lines and functions go through drawClipped, so values beyond the range shown are cut at the
 * frame's edge instead of running over the title.
 */
#include "render/teaching/blending_plot.h"

#include <cmath>
#include <optional>
#include <string>

#include "constructions/blending_functions.h"
#include "constructions/catalog.h"
#include "render/segment_clipping.h"
#include "render/teaching/construction_drawing.h"
#include "render/teaching/t_position.h"
#include "render/teaching/view_colours.h"
#include "render/teaching/view_lines.h"

namespace telvor {
namespace {

constexpr int kBoxWidth = 210;
constexpr int kBoxHeight = 130;
constexpr int kBoxMargin = 6;
constexpr int kPad = 8;
constexpr int kTitleHeight = 16;
// The values shown: the blending functions of the splines lie in [0, 1], the cardinal spline's
// dip below 0, and the interpolation polynomials' swing far out, clipped.
constexpr double kLowest = -0.3;
constexpr double kHighest = 1.15;

// The plot's frame of pixels: parameter 0..1 across, values kLowest..kHighest upwards.
struct Frame {
    double left, top, right, bottom;

    double xOf(double parameter) const { return left + parameter * (right - left); }
    double yOf(double value) const {
        // Pixel y grows downwards, so larger values get a smaller y: kLowest lands on bottom,
        // kHighest on top. In the frame DrawBlendingPlot makes, 97 pixels high, 0 lies 0.3 / 1.45
        // * 97, about 20 pixels, above the bottom, and 1 about 87.
        return bottom - (value - kLowest) / (kHighest - kLowest) * (bottom - top);
    }
};

// The part of the segment inside the frame, if any.
bool clip(const Frame& f, double& x0, double& y0, double& x1, double& y1) {
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const std::optional<ClipRange> inside =
        ClipSegment(x0, y0, dx, dy, {f.left, f.top, f.right, f.bottom});
    if (!inside) {
        return false;
    }
    // The far end is computed first because both ends need the original x0 and y0; overwriting
    // those first would displace it.
    x1 = x0 + inside->leave * dx;
    y1 = y0 + inside->leave * dy;
    x0 = x0 + inside->enter * dx;
    y0 = y0 + inside->enter * dy;
    return true;
}

void drawClipped(Canvas& canvas, const Frame& f, double x0, double y0, double x1, double y1) {
    if (clip(f, x0, y0, x1, y1)) {
        canvas.moveTo(std::llround(x0), std::llround(y0));
        canvas.lineTo(std::llround(x1), std::llround(y1));
    }
}

void drawFunction(Canvas& canvas, const Frame& f, const std::vector<double>& values) {
    const double last = static_cast<double>(values.size() - 1);
    for (std::size_t i = 1; i < values.size(); ++i) {
        drawClipped(canvas, f, f.xOf((i - 1) / last), f.yOf(values[i - 1]), f.xOf(i / last),
                    f.yOf(values[i]));
    }
}

// Where t lies on the plotted range.
double fractionOfT(const EditorState& s, bool wholeRange) {
    const auto [column, row] = LocateT(s.Views.hundredths, s.SegmentCount);
    // With 4 segments, column 2 and row 50, t lies at 250 / 400 = 0.625 of the whole range, but at
    // 0.5 of its own piece.
    return wholeRange ? (100.0 * column + row) / (100.0 * s.SegmentCount) : row / 100.0;
}

}  // namespace

void DrawBlendingPlot(const EditorState& s, Canvas& canvas) {
    if (!HasCurve(s)) {
        return;
    }
    const int right = s.MaxX - kBoxMargin;
    const int bottom = s.MaxY - kBoxMargin;
    const int left = right - kBoxWidth;
    const int top = bottom - kBoxHeight;
    const Frame frame{
        static_cast<double>(left + kPad), static_cast<double>(top + kTitleHeight + kPad),
        static_cast<double>(right - 1 - kPad), static_cast<double>(bottom - 1 - kPad)};
    // The frame is 210 - 8 - 9 = 193 pixels wide, so 194 samples put one on each pixel column,
    // both edges included.
    const int samples = static_cast<int>(frame.right - frame.left) + 1;
    const BlendingFunctions plot = BlendingFunctionsOf(s, samples);
    if (plot.values.empty()) {
        return;
    }

    canvas.setBrushColor(kWhite);
    canvas.setPenColor(kLightGrey);
    canvas.rectangle(left, top, right, bottom);
    UseColour(canvas, Lighter(kLightGrey, 40));
    for (const double joint : plot.joints) {
        drawClipped(canvas, frame, frame.xOf(joint), frame.top, frame.xOf(joint), frame.bottom);
    }
    UseColour(canvas, kLightGrey);
    for (const double level : {0.0, 1.0}) {
        drawClipped(canvas, frame, frame.left, frame.yOf(level), frame.right, frame.yOf(level));
    }
    if (s.Views.construction) {
        const double x = frame.xOf(fractionOfT(s, plot.wholeRange));
        UseColour(canvas, Lighter(kPointAtT, 50));
        drawClipped(canvas, frame, x, frame.top, x, frame.bottom);
    }
    // Four functions over a single piece take their colours from BlendColour, as the spokes in
    // DrawSpokes do; other plots use FunctionColour.
    const bool fourPoints = plot.values.size() == 4 && !plot.wholeRange;
    for (std::size_t f = 0; f < plot.values.size(); ++f) {
        const int i = static_cast<int>(f);
        UseColour(canvas, fourPoints ? BlendColour(i) : FunctionColour(i));
        drawFunction(canvas, frame, plot.values[f]);
    }
    canvas.setBrushColor(kWhite);
    const std::string range = plot.wholeRange ? "cely rozsah" : "jeden usek";
    canvas.textOut(left + kPad, top + 3,
                   std::string(FindCurve(s.CurveType)->caption) + ", " + range);
}

}  // namespace telvor
