#include <optional>

#include "render/views/construction_figures.h"
#include "render/views/construction_parts.h"
#include "render/views/view_colours.h"
#include "render/views/view_lines.h"
#include "state/parameters.h"
#include "views/casteljau_levels.h"
#include "views/de_boor_levels.h"
#include "views/joined_polygon.h"

namespace telvor {

void DrawBezierAt(const EditorState& s, Canvas& canvas, int row) {
    const std::vector<Polyline> levels = BezierLevels(s, row);
    // Level 0 is the control polygon, which the box "Lomena ciara" shows.
    DrawLevels(canvas, levels, 1);
    DrawPointAtT(canvas, levels.back().front());
}

// The control net of every piece, the net of the piece that holds t with its de Casteljau
// levels, and the inner points that the shape parameters computed.
void DrawPiecewiseBezierAt(const EditorState& s, Canvas& canvas, int column, int row) {
    const Parameters fields = ReadParameters(s);
    if (!fields.alfaBeta1.ok() || !fields.beta2.ok()) {
        return;
    }
    const Polyline net = JoinedPolygon(s, fields.alfaBeta1.value(), fields.beta2.value());
    DrawPieceBand(s, canvas, column);
    UseColour(canvas, kLightGrey);
    DrawPolyline(canvas, net);
    for (std::size_t i = 4; i < net.size(); ++i) {
        if (i % 3 != 0) {
            DrawDot(canvas, net[i], 2);
        }
    }
    const Polyline piece(net.begin() + 3 * column, net.begin() + 3 * column + 4);
    const std::vector<Polyline> levels = CasteljauLevels(piece, row);
    DrawLevels(canvas, levels, 0);
    DrawPointAtT(canvas, levels.back().front());
}

void DrawBSplineAt(const EditorState& s, Canvas& canvas, int column, int row) {
    const FieldReading<int> degree = ReadParameters(s).degree;
    if (!degree.ok()) {
        return;
    }
    DrawPieceBand(s, canvas, column);
    const std::vector<Polyline> levels = DeBoorLevels(s, degree.value(), column, row);
    DrawLevels(canvas, levels, 0);
    DrawPointAtT(canvas, levels.back().front());
}

}  // namespace telvor
