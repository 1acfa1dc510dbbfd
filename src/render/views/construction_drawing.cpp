#include "render/views/construction_drawing.h"

#include <map>
#include <optional>

#include "curves/b_spline.h"
#include "curves/curve_catalog.h"
#include "render/views/view_colours.h"
#include "render/views/view_lines.h"
#include "state/number_text.h"
#include "views/casteljau_levels.h"
#include "views/cubic_blend_at.h"
#include "views/de_boor_levels.h"
#include "views/hermite_at.h"
#include "views/interpolation_terms.h"
#include "views/joined_polygon.h"

namespace telvor {
namespace {

constexpr int kPointRadius = 3;
constexpr int kLevelPointRadius = 1;

void drawPointAtT(Canvas& canvas, PlanePoint point) {
    UseColour(canvas, kPointAtT);
    DrawDot(canvas, point, kPointRadius);
}

// Levels from `first` on, each a polyline with its points marked: level r of an n-level scheme
// has n - r segments.
void drawLevels(Canvas& canvas, const std::vector<Polyline>& levels, std::size_t first) {
    const int count = static_cast<int>(levels.size());
    for (std::size_t r = first; r + 1 < levels.size(); ++r) {
        UseColour(canvas, LevelColour(static_cast<int>(r), count - 1));
        DrawPolyline(canvas, levels[r]);
        for (const PlanePoint& point : levels[r]) {
            DrawDot(canvas, point, kLevelPointRadius);
        }
    }
}

// The piece that holds t, as a light band five pixels wide under its blue polyline, with its
// two ends marked.
void drawPieceBand(const EditorState& s, Canvas& canvas, int column) {
    constexpr int kHalfWidth = 2;
    Polyline piece;
    for (int t = 0; t < kSampleRows; ++t) {
        piece.push_back({s.SampleX[t][column], s.SampleY[t][column]});
    }
    UseColour(canvas, kPieceHalo);
    for (int shift = -kHalfWidth; shift <= kHalfWidth; ++shift) {
        for (const bool across : {false, true}) {
            Polyline shifted = piece;
            for (PlanePoint& point : shifted) {
                (across ? point.y : point.x) += shift;
            }
            DrawPolyline(canvas, shifted);
        }
    }
    UseColour(canvas, kLightGrey);
    DrawDot(canvas, piece.front(), 2);
    DrawDot(canvas, piece.back(), 2);
}

std::optional<double> realField(const EditorState& s, const std::string& text) {
    return ParseReal(text, s.DecimalSeparator);
}

void drawBezier(const EditorState& s, Canvas& canvas, int row) {
    const std::vector<Polyline> levels = BezierLevels(s, row);
    // Level 0 is the control polygon, which the box "Lomena ciara" shows.
    drawLevels(canvas, levels, 1);
    drawPointAtT(canvas, levels.back().front());
}

// The control net of every piece, the net of the piece that holds t with its de Casteljau
// levels, and the inner points that the shape parameters computed.
void drawPiecewiseBezier(const EditorState& s, Canvas& canvas, int column, int row) {
    const std::optional<double> beta1 = realField(s, s.E1);
    const std::optional<double> beta2 = realField(s, s.E2);
    if (!beta1 || !beta2) {
        return;
    }
    const Polyline net = JoinedPolygon(s, *beta1, *beta2);
    drawPieceBand(s, canvas, column);
    UseColour(canvas, kLightGrey);
    DrawPolyline(canvas, net);
    for (std::size_t i = 4; i < net.size(); ++i) {
        if (i % 3 != 0) {
            DrawDot(canvas, net[i], 2);
        }
    }
    const Polyline piece(net.begin() + 3 * column, net.begin() + 3 * column + 4);
    const std::vector<Polyline> levels = CasteljauLevels(piece, row);
    drawLevels(canvas, levels, 0);
    drawPointAtT(canvas, levels.back().front());
}

void drawBSpline(const EditorState& s, Canvas& canvas, int column, int row) {
    const std::optional<std::int32_t> degree = ParseInteger(s.E3, s.DecimalSeparator);
    if (!degree || *degree < 0 || *degree > kMaxDegree) {
        return;
    }
    drawPieceBand(s, canvas, column);
    const std::vector<Polyline> levels = DeBoorLevels(s, *degree, column, row);
    drawLevels(canvas, levels, 0);
    drawPointAtT(canvas, levels.back().front());
}

// Spokes from the point to the points it blends, each labelled with its weight; an end point
// that the piece takes more than once gets the sum of its weights.
void drawBlend(const EditorState& s, Canvas& canvas, int column, const BlendAt& blend) {
    drawPieceBand(s, canvas, column);
    std::map<std::pair<int, int>, std::pair<int, Extended>> weightOf;  // point -> (first i, sum)
    for (int i = 0; i < 4; ++i) {
        const TPoint p = blend.points[i];
        auto [entry, added] = weightOf.try_emplace({p.X, p.Y}, i, 0);
        entry->second.second += blend.weights[i];
    }
    UseColour(canvas, kLightGrey);
    DrawPolyline(canvas, {ToPlane(blend.points[0]), ToPlane(blend.points[1]),
                          ToPlane(blend.points[2]), ToPlane(blend.points[3])});
    for (const auto& [at, weight] : weightOf) {
        const PlanePoint point = ToPlane({at.first, at.second});
        UseColour(canvas, Lighter(BlendColour(weight.first), 45));
        DrawSegment(canvas, blend.point, point);
        canvas.setBrushColor(kWhite);
        canvas.textOut(at.first + 4, at.second - 16, WeightText(weight.second, s.DecimalSeparator));
    }
    drawPointAtT(canvas, blend.point);
}

void drawCardinal(const EditorState& s, Canvas& canvas, int column, int row) {
    if (const std::optional<double> alpha = realField(s, s.E1)) {
        drawBlend(s, canvas, column, CardinalAt(s, *alpha, column, row));
    }
}

void drawBetaSpline(const EditorState& s, Canvas& canvas, int column, int row) {
    const std::optional<double> beta1 = realField(s, s.E1);
    const std::optional<double> beta2 = realField(s, s.E2);
    if (beta1 && beta2 && BetaDenominator(*beta1, *beta2) != 0) {
        drawBlend(s, canvas, column, BetaSplineAt(s, *beta1, *beta2, column, row));
    }
}

PlanePoint offset(PlanePoint p, PlanePoint by, Extended scale) {
    return {p.x + by.x * scale, p.y + by.y * scale};
}

// The piece's end points with their derivatives as handles a third of their length (the inner
// points of the same cubic in Bezier form), and the tangent at the point.
void drawC2Spline(const EditorState& s, Canvas& canvas, int column, int row) {
    const HermiteAt piece = C2SplineAt(s, column, row);
    drawPieceBand(s, canvas, column);
    const PlanePoint start = ToPlane(piece.start);
    const PlanePoint end = ToPlane(piece.end);
    const PlanePoint startHandle = offset(start, piece.startDerivative, 1.0L / 3);
    const PlanePoint endHandle = offset(end, piece.endDerivative, -1.0L / 3);
    UseColour(canvas, LevelColour(0, 1));
    DrawSegment(canvas, start, startHandle);
    DrawSegment(canvas, end, endHandle);
    DrawDot(canvas, startHandle, 2);
    DrawDot(canvas, endHandle, 2);
    UseColour(canvas, LevelColour(1, 1));
    DrawSegment(canvas, offset(piece.point, piece.tangent, -1.0L / 3),
                offset(piece.point, piece.tangent, 1.0L / 3));
    drawPointAtT(canvas, piece.point);
}

// The vertical line at the abscissa of t.
void drawAbscissa(const EditorState& s, Canvas& canvas, double x) {
    UseColour(canvas, kLightGrey);
    DrawSegment(canvas, {Extended{x}, Extended(s.MinY)}, {Extended{x}, Extended(s.MaxY)});
}

// The basis values L_j(x) as bars over the nodes, standing on a line near the bottom edge, one
// unit as tall as kUnit pixels.
void drawLagrange(const EditorState& s, Canvas& canvas, int row) {
    constexpr int kUnit = 40;
    const int base = s.MaxY - kUnit;
    const TermsAt at = LagrangeTermsAt(s, row);
    drawAbscissa(s, canvas, at.x);
    UseColour(canvas, kLightGrey);
    DrawSegment(canvas, {Extended(s.MinX), Extended(base)}, {Extended(s.MaxX), Extended(base)});
    UseColour(canvas, Lighter(BlendColour(0), 40));
    for (int j = 0; j <= s.LastIndex; ++j) {
        const Extended node = s.Points[j].X;
        const Extended top = base - kUnit * Extended(LagrangeBasis(s, j, at.x));
        for (int dx = -1; dx <= 1; ++dx) {
            DrawSegment(canvas, {node + dx, Extended(base)}, {node + dx, top});
        }
    }
    drawPointAtT(canvas, at.point);
}

// The terms added up along the vertical line at the abscissa, each a step from the sum before
// it to the sum after it, with a tick at every sum: the value at x of the polynomial through the
// points 0..i. The last sum is the point.
void drawNewton(const EditorState& s, Canvas& canvas, int row) {
    const TermsAt at = NewtonTermsAt(s, row);
    drawAbscissa(s, canvas, at.x);
    const Extended x = at.x;
    Extended sum = 0;
    for (std::size_t i = 0; i < at.terms.size(); ++i) {
        const Extended next = sum + at.terms[i];
        UseColour(canvas, Lighter(BlendColour(static_cast<int>(i % 2) * 2), 30));
        for (int dx = 2; dx <= 4; ++dx) {
            DrawSegment(canvas, {x + dx, sum}, {x + dx, next});
        }
        DrawSegment(canvas, {x - 4, next}, {x + 8, next});
        sum = next;
    }
    drawPointAtT(canvas, at.point);
}

}  // namespace

bool HasCurve(const EditorState& s) {
    return FindCurve(s.CurveType) != nullptr && s.LastIndex >= 1 && s.SegmentCount >= 1;
}

void DrawConstructionAt(const EditorState& s, Canvas& canvas) {
    if (!HasCurve(s)) {
        return;
    }
    const auto [column, row] = LocateT(s.Views.hundredths, s.SegmentCount);
    switch (s.CurveType) {
        case kLagrange:
            drawLagrange(s, canvas, row);
            break;
        case kNewton:
            drawNewton(s, canvas, row);
            break;
        case kBezier:
            drawBezier(s, canvas, row);
            break;
        case kC2Spline:
            drawC2Spline(s, canvas, column, row);
            break;
        case kCardinal:
            drawCardinal(s, canvas, column, row);
            break;
        case kBetaSpline:
            drawBetaSpline(s, canvas, column, row);
            break;
        case kBSpline:
            drawBSpline(s, canvas, column, row);
            break;
        case kPiecewiseBezier:
            drawPiecewiseBezier(s, canvas, column, row);
            break;
    }
}

}  // namespace telvor
