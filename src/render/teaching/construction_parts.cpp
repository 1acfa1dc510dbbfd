/*
 * Paints the separate parts of the construction at t, working in the area's pixel coordinates.
 * Each drawing function sets its own colour before its lines and dots, so none relies on the
 * colour left by the one before. What is drawn later covers what is already there, so the caller's
 * order decides which part stays visible where they overlap.
 */
#include "render/teaching/construction_parts.h"

#include <cmath>
#include <map>
#include <utility>

#include "render/teaching/view_colours.h"
#include "render/teaching/view_lines.h"

namespace telvor {
namespace {

constexpr int kPointRadius = 3;
constexpr int kLevelPointRadius = 1;
constexpr int kHandleRadius = 2;

PlanePoint plane(Extended x, Extended y) {
    return {x, y};
}

// The polyline moved `by` pixels sideways, along the normal at each vertex (that of the chord
// through its neighbours; where they coincide, the one before).
Polyline alongside(const Polyline& line, Extended by) {
    Polyline moved;
    PlanePoint normal;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const PlanePoint& before = line[i == 0 ? 0 : i - 1];
        const PlanePoint& after = line[i + 1 < line.size() ? i + 1 : i];
        const Extended dx = after.x - before.x;
        const Extended dy = after.y - before.y;
        const Extended length = std::hypot(dx, dy);
        // A zero length would divide by zero, so coinciding neighbours keep the last normal. For a
        // chord of (3, 4) the length is 5 and the normal (-0.8, 0.6), so by = 3 moves the vertex
        // by (-2.4, 1.8).
        if (length > 0 && std::isfinite(length)) {
            normal = {-dy / length, dx / length};
        }
        moved.push_back({line[i].x + by * normal.x, line[i].y + by * normal.y});
    }
    return moved;
}

}  // namespace

void DrawAbscissa(const EditorState& s, Canvas& canvas, double x) {
    UseColour(canvas, kLightGrey);
    DrawSegment(canvas, plane(x, s.MinY), plane(x, s.MaxY));
}

void DrawPieceBand(const EditorState& s, Canvas& canvas, int column) {
    constexpr int kHalfWidth = 2;
    Polyline piece;
    for (int t = 0; t < kSampleRows; ++t) {
        piece.push_back({s.SampleX[t][column], s.SampleY[t][column]});
    }
    UseColour(canvas, kPieceHalo);
    for (int shift = -kHalfWidth; shift <= kHalfWidth; ++shift) {
        // Copies are shifted both in x and in y: shifts in x alone would widen the steep stretches
        // but leave a horizontal one a single line thick.
        for (const bool across : {false, true}) {
            Polyline shifted = piece;
            for (PlanePoint& point : shifted) {
                (across ? point.y : point.x) += shift;
            }
            DrawPolyline(canvas, shifted);
        }
    }
    // The fill is light; its edges, just outside it, are what shows the band on white.
    UseColour(canvas, kPieceEdge);
    // At 3 pixels to either side the edges run just beyond the fill's shifts of -2 to 2. They
    // follow the normal, so they keep that distance whatever the slope.
    for (const Extended side : {-kHalfWidth - 1, kHalfWidth + 1}) {
        DrawPolyline(canvas, alongside(piece, side));
    }
    UseColour(canvas, kLightGrey);
    DrawDot(canvas, piece.front(), 2);
    DrawDot(canvas, piece.back(), 2);
}

void DrawNet(Canvas& canvas, const Polyline& net, const std::vector<PlanePoint>& computed) {
    UseColour(canvas, kLightGrey);
    DrawPolyline(canvas, net);
    for (const PlanePoint& point : computed) {
        DrawDot(canvas, point, 2);
    }
}

void DrawLevels(Canvas& canvas, const std::vector<Polyline>& levels, std::size_t first) {
    const int count = static_cast<int>(levels.size());
    // Stops before the last level: with 4 levels and first = 1, levels 1 and 2 are drawn. Adding 1
    // to r rather than subtracting 1 from the size keeps an empty list from wrapping round.
    for (std::size_t r = first; r + 1 < levels.size(); ++r) {
        UseColour(canvas, LevelColour(static_cast<int>(r), count - 1));
        DrawPolyline(canvas, levels[r]);
        for (const PlanePoint& point : levels[r]) {
            DrawDot(canvas, point, kLevelPointRadius);
        }
    }
}

void DrawSpokes(const EditorState& s, Canvas& canvas, const std::vector<Spoke>& spokes,
                PlanePoint point) {
    struct Blended {
        int first;  // the first of the places the point takes, which gives its colour
        Extended weight;
    };
    // Keyed by pixel position, so spokes to the same place share one line and one label instead of
    // writing over each other; weights 0.2 and 0.3 become 0.5.
    std::map<std::pair<int, int>, Blended> blended;
    for (const Spoke& spoke : spokes) {
        // try_emplace inserts only when the position is new, so the first spoke's place is kept
        // while the weight of each spoke is added.
        blended.try_emplace({spoke.to.X, spoke.to.Y}, Blended{spoke.place, 0})
            .first->second.weight += spoke.weight;
    }
    for (const auto& [to, blend] : blended) {
        const auto [x, y] = to;
        UseColour(canvas, BlendColour(blend.first));
        DrawSegment(canvas, point, ToPlane({x, y}));
        canvas.setBrushColor(kWhite);
        canvas.textOut(x + 4, y - 16, WeightText(blend.weight, s.DecimalSeparator));
    }
}

void DrawHandles(Canvas& canvas, const std::vector<Stroke>& handles,
                 const std::optional<Stroke>& tangent) {
    if (!handles.empty()) {
        UseColour(canvas, LevelColour(0, 1));
        for (const Stroke& handle : handles) {
            DrawSegment(canvas, handle.from, handle.to);
        }
        for (const Stroke& handle : handles) {
            DrawDot(canvas, handle.to, kHandleRadius);
        }
    }
    if (tangent) {
        UseColour(canvas, LevelColour(1, 1));
        DrawSegment(canvas, tangent->from, tangent->to);
    }
}

void DrawBars(const EditorState& s, Canvas& canvas, const std::vector<Bar>& bars) {
    if (bars.empty()) {
        return;
    }
    constexpr int kUnit = 40;
    const int base = s.MaxY - kUnit;
    UseColour(canvas, kLightGrey);
    DrawSegment(canvas, plane(s.MinX, base), plane(s.MaxX, base));
    UseColour(canvas, BlendColour(0));
    for (const Bar& bar : bars) {
        // A value of 1 rises 40 pixels above the base and 0.5 rises 20; a negative value hangs
        // below it, -0.25 by 10, into the 40 pixels left under the line.
        const Extended top = base - kUnit * Extended(bar.value);
        for (int dx = -1; dx <= 1; ++dx) {
            DrawSegment(canvas, plane(bar.node + dx, base), plane(bar.node + dx, top));
        }
    }
}

void DrawTerms(Canvas& canvas, double x, const std::vector<Extended>& terms) {
    const Extended along = x;
    // Sums are y coordinates counted from 0. Terms 120, -30 and 50 give steps from 0 to 120, back
    // to 90, then on to 140.
    Extended sum = 0;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const Extended next = sum + terms[i];
        // Neighbouring terms alternate between two colours, so a step that turns back over the one
        // before can still be told from it.
        UseColour(canvas, BlendColour(static_cast<int>(i % 2) * 2));
        // The step stands 2 to 4 pixels right of the abscissa, leaving the line of DrawAbscissa
        // visible beside it.
        for (int dx = 2; dx <= 4; ++dx) {
            DrawSegment(canvas, plane(along + dx, sum), plane(along + dx, next));
        }
        DrawSegment(canvas, plane(along - 4, next), plane(along + 8, next));
        sum = next;
    }
}

void DrawPointAtT(Canvas& canvas, PlanePoint point) {
    UseColour(canvas, kPointAtT);
    DrawDot(canvas, point, kPointRadius);
}

}  // namespace telvor
