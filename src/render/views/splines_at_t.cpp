#include <map>
#include <optional>

#include "curves/blend_weights.h"
#include "render/views/construction_figures.h"
#include "render/views/construction_parts.h"
#include "render/views/view_colours.h"
#include "render/views/view_lines.h"
#include "state/parameters.h"
#include "views/cubic_blend_at.h"
#include "views/hermite_at.h"

namespace telvor {
namespace {

// Spokes from the point to the points it blends, each labelled with its weight; an end point
// that the piece takes more than once gets the sum of its weights.
void drawBlend(const EditorState& s, Canvas& canvas, int column, const BlendAt& blend) {
    struct Blended {
        int first;  // the first of the four places the point takes, which gives its colour
        Extended weight;
    };
    std::map<std::pair<int, int>, Blended> blended;
    for (int i = 0; i < 4; ++i) {
        const TPoint p = blend.points[i];
        blended.try_emplace({p.X, p.Y}, Blended{i, 0}).first->second.weight += blend.weights[i];
    }
    DrawPieceBand(s, canvas, column);
    UseColour(canvas, kLightGrey);
    DrawPolyline(canvas, {ToPlane(blend.points[0]), ToPlane(blend.points[1]),
                          ToPlane(blend.points[2]), ToPlane(blend.points[3])});
    for (const auto& [at, point] : blended) {
        const auto [x, y] = at;
        UseColour(canvas, Lighter(BlendColour(point.first), 45));
        DrawSegment(canvas, blend.point, ToPlane({x, y}));
        canvas.setBrushColor(kWhite);
        canvas.textOut(x + 4, y - 16, WeightText(point.weight, s.DecimalSeparator));
    }
    DrawPointAtT(canvas, blend.point);
}

PlanePoint offset(PlanePoint p, PlanePoint by, Extended scale) {
    return {p.x + by.x * scale, p.y + by.y * scale};
}

}  // namespace

void DrawCardinalAt(const EditorState& s, Canvas& canvas, int column, int row) {
    if (const FieldReading<double> alpha = ReadParameters(s).alfaBeta1; alpha.ok()) {
        drawBlend(s, canvas, column, CardinalAt(s, alpha.value(), column, row));
    }
}

void DrawBetaSplineAt(const EditorState& s, Canvas& canvas, int column, int row) {
    const Parameters fields = ReadParameters(s);
    if (!fields.alfaBeta1.ok() || !fields.beta2.ok()) {
        return;
    }
    const double beta1 = fields.alfaBeta1.value();
    const double beta2 = fields.beta2.value();
    if (BetaDenominator(BetaShapeOf(beta1, beta2)) != 0) {
        drawBlend(s, canvas, column, BetaSplineAt(s, beta1, beta2, column, row));
    }
}

// The piece's end points with their derivatives as handles a third of their length (the inner
// points of the same cubic in Bezier form), and the tangent at the point.
void DrawC2SplineAt(const EditorState& s, Canvas& canvas, int column, int row) {
    const HermiteAt piece = C2SplineAt(s, column, row);
    DrawPieceBand(s, canvas, column);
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
    DrawPointAtT(canvas, piece.point);
}

}  // namespace telvor
