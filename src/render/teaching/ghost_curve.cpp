/*
 * Builds the current curve again with one point put elsewhere, without touching the editor's
 * state. GhostMove picks the point, GhostCurve substitutes it in a copy of the points, and build
 * runs the construction into a curve kept per thread. The result is reused until the inputs
 * differ.
 */
#include "render/teaching/ghost_curve.h"

#include <memory>
#include <string>
#include <vector>

#include "constructions/catalog.h"
#include "constructions/construction.h"
#include "constructions/reasons.h"
#include "state/point_editing.h"

namespace telvor {
namespace {

// What the ghost's construction reads, to know when the kept curve is still the ghost.
struct GhostInputs {
    int curveType = 0;
    std::vector<TPoint> points;
    int minX = 0;
    int maxX = 0;
    std::string e1, e2, e3, separator;

    // Whatever a construction comes to read must be compared here too, or GhostCurve would return
    // a stale curve.
    bool operator==(const GhostInputs& other) const {
        return curveType == other.curveType && points == other.points && minX == other.minX &&
               maxX == other.maxX && e1 == other.e1 && e2 == other.e2 && e3 == other.e3 &&
               separator == other.separator;
    }
};

struct KeptGhost {
    std::optional<GhostInputs> inputs;
    std::unique_ptr<Curve> curve = std::make_unique<Curve>();
    bool drawn = false;
};

// Builds the ghost into `curve`; whether it makes a curve to draw.
bool build(const CurveKind& kind, const EditorState& s, const PointSlots& points, Curve& curve) {
    const ConstructionInputs given = InputsOf(s);
    const ConstructionInputs in{points, given.LastIndex, given.MinX, given.MaxX, given.Fields};
    if (WhyNotRun(kind, in) != nullptr) {
        return false;
    }
    // The curve is reused and may still hold the previous ghost's count, which the test below
    // would otherwise read if the build set none.
    curve.SegmentCount = 0;
    try {
        BuildCurve(kind, in, curve);
    } catch (const TelvorError&) {
        return false;
    }
    return curve.SegmentCount >= 1 && CurveFitsPixels(curve);
}

}  // namespace

std::optional<MovedPoint> GhostMove(const EditorState& s) {
    if (!s.Views.ghost) {
        return std::nullopt;
    }
    // A point named by the view wins over a drag in progress.
    if (s.Views.ghostFrom) {
        return s.Views.ghostFrom;
    }
    if (IsDragging(s)) {
        return MovedPoint{s.DragIndex, s.DragSavedX, s.DragSavedY};
    }
    return std::nullopt;
}

const Curve* GhostCurve(const EditorState& s) {
    const std::optional<MovedPoint> move = GhostMove(s);
    const CurveKind* kind = FindCurve(s.CurveType);
    // The index is checked before it is used to write into the points; a single point gives no
    // ghost.
    if (!move || kind == nullptr || move->index < 0 || move->index > s.LastIndex ||
        s.LastIndex < 1) {
        return nullptr;
    }
    PointSlots points = s.Points;
    points[move->index] = TPoint{move->x, move->y};
    GhostInputs inputs{s.CurveType, {}, s.MinX, s.MaxX, s.E1, s.E2, s.E3, s.DecimalSeparator};
    for (int i = 0; i <= s.LastIndex; ++i) {
        inputs.points.push_back(points[i]);
    }
    thread_local KeptGhost kept;
    // The first call finds no inputs and builds. A failed build is remembered as well, so it isn't
    // tried again for the same inputs.
    if (!(kept.inputs == inputs)) {
        kept.drawn = build(*kind, s, points, *kept.curve);
        kept.inputs = std::move(inputs);
    }
    return kept.drawn ? kept.curve.get() : nullptr;
}

}  // namespace telvor
