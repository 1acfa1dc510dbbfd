#include "scenes.h"

#include <initializer_list>
#include <string_view>
#include <utility>

#include "constructions/catalog.h"

namespace telvor::bench {
namespace {

constexpr int kPoints = kMaxPoints;

// 41 points across the whole width with distinct x, their y scattered over the height: the
// interpolation polynomials through them swing far outside the area.
std::vector<TPoint> spreadPoints() {
    std::vector<TPoint> points;
    for (int i = 0; i < kPoints; ++i) {
        points.push_back({12 + 15 * i, 20 + (i * 157) % 401});
    }
    return points;
}

// 41 points on the parabola y = 20 + (i - 20)^2: the interpolation polynomial is that parabola,
// so Lagrange and Newton draw a curve that stays in the area.
std::vector<TPoint> parabolaPoints() {
    std::vector<TPoint> points;
    for (int i = 0; i < kPoints; ++i) {
        points.push_back({12 + 15 * i, 20 + (i - 20) * (i - 20)});
    }
    return points;
}

// Points whose joined control polygon is evenly spaced on a line: with the shape parameters of
// Reset every computed inner point falls on that line exactly, so the chain of 38 pieces stays
// in the area instead of growing from piece to piece.
std::vector<TPoint> evenChainPoints() {
    const TPoint start{20, 40};
    const TPoint step{5, 3};
    std::vector<TPoint> points;
    for (int m = 0; m < kPoints; ++m) {
        const int q = m < 4 ? m : 3 * (m - 2);  // index of the point in the joined polygon
        points.push_back({start.X + step.X * q, start.Y + step.Y * q});
    }
    return points;
}

// The points on which a curve is timed: the parabola for a function graph, which keeps it in the
// area; the even chain for the piecewise Bezier curve, which keeps its pieces from growing; the
// spread points for the others.
std::vector<TPoint> pointsFor(const CurveKind& kind) {
    if (kind.needsDistinctX) {
        return parabolaPoints();
    }
    return std::string_view(kind.name) == "piecewise-bezier" ? evenChainPoints() : spreadPoints();
}

// The CurveType of the curve that telvor-render calls `name`.
int curve(std::string_view name) {
    return FindCurve(name)->number;
}

ViewSettings compared(std::initializer_list<std::string_view> names) {
    ViewSettings views;
    for (const std::string_view name : names) {
        SetCompared(views, curve(name), true);
    }
    return views;
}

ViewSettings constructionAt(int hundredths) {
    ViewSettings views;
    views.construction = true;
    views.hundredths = hundredths;
    return views;
}

ViewSettings basis() {
    ViewSettings views;
    views.basis = true;
    return views;
}

// Every view on: every other curve compared, the plot, and the construction at the middle of the
// curve, found from the construction's own pieces.
Scene allViews(std::string_view name, std::vector<TPoint> points, std::string e3) {
    const CurveKind& kind = *FindCurve(name);
    Scene scene{std::string("Views/all/") + kind.name, kind.number, std::move(points),
                std::move(e3)};
    const std::unique_ptr<EditorState> s = scene.makeState();
    BuildCurve(kind, InputsOf(*s), *s);
    for (const CurveKind& other : Curves()) {
        SetCompared(scene.views, other.number, other.number != kind.number);
    }
    scene.views.construction = true;
    scene.views.hundredths = 50 * s->SegmentCount;
    scene.views.basis = true;
    return scene;
}

// Every analysis view on during a drag of the middle point, 40 pixels from where it began: the
// comb, the joints, the osculating circle at the middle of the curve, the length, and the curve
// as it was before the drag.
Scene allAnalysis(std::string_view name, std::vector<TPoint> points, std::string e3) {
    const CurveKind& kind = *FindCurve(name);
    Scene scene{std::string("Analysis/all/") + kind.name, kind.number, std::move(points),
                std::move(e3)};
    const std::unique_ptr<EditorState> s = scene.makeState();
    BuildCurve(kind, InputsOf(*s), *s);
    scene.views.comb = true;
    scene.views.joints = true;
    scene.views.osculating = true;
    scene.views.hundredths = 50 * s->SegmentCount;
    scene.views.length = true;
    scene.views.ghost = true;
    constexpr int kMiddle = kPoints / 2;
    const TPoint middle = scene.points[kMiddle];
    scene.dragged = MovedPoint{kMiddle, middle.X, middle.Y + 40};
    return scene;
}

}  // namespace

std::unique_ptr<EditorState> Scene::makeState() const {
    std::unique_ptr<EditorState> s = FirstSeenState();
    AppendPoints(*s, points);
    FormSettings settings = ResetSettings();
    settings.CurveType = curveType;
    settings.E3 = e3;
    settings.LomCiara = true;
    settings.Riad = true;
    TakeSettings(*s, settings);
    s->Views = views;
    if (dragged) {
        s->DragIndex = dragged->index;
        s->DragSavedX = dragged->x;
        s->DragSavedY = dragged->y;
    }
    return s;
}

std::vector<Scene> RedrawScenes() {
    std::vector<Scene> scenes;
    for (const CurveKind& kind : Curves()) {
        scenes.push_back({std::string("Redraw/") + kind.name, kind.number, pointsFor(kind)});
    }
    scenes.push_back({"Redraw/b-spline/degree10", curve("b-spline"), spreadPoints(), "10"});
    scenes.push_back({"Redraw/b-spline/degree40", curve("b-spline"), spreadPoints(), "40"});
    scenes.push_back({"Redraw/lagrange/far", curve("lagrange"), spreadPoints()});
    scenes.push_back({"Redraw/piecewise-bezier/far", curve("piecewise-bezier"), spreadPoints()});
    // Two compared constructions may add the time of their own redraws.
    scenes.push_back({"Views/c2-spline/compare-lagrange,newton", curve("c2-spline"),
                      parabolaPoints(), kResetE3, compared({"lagrange", "newton"})});
    scenes.push_back({"Views/bezier/compare-b-spline,beta", curve("bezier"), spreadPoints(),
                      kResetE3, compared({"b-spline", "beta"})});
    scenes.push_back({"Views/bezier/construction", curve("bezier"), spreadPoints(), kResetE3,
                      constructionAt(37)});
    scenes.push_back({"Views/b-spline/degree40/construction", curve("b-spline"), spreadPoints(),
                      "40", constructionAt(3737)});
    scenes.push_back(
        {"Views/lagrange/basis", curve("lagrange"), parabolaPoints(), kResetE3, basis()});
    scenes.push_back(
        {"Views/b-spline/degree40/basis", curve("b-spline"), spreadPoints(), "40", basis()});
    // Every view at once, on the dearest curve and on the interpolation polynomial.
    Scene all = allViews("b-spline", spreadPoints(), "40");
    all.name += "/degree40";
    scenes.push_back(std::move(all));
    scenes.push_back(allViews("lagrange", parabolaPoints(), kResetE3));
    Scene analysis = allAnalysis("b-spline", spreadPoints(), "40");
    analysis.name += "/degree40";
    scenes.push_back(std::move(analysis));
    scenes.push_back(allAnalysis("lagrange", parabolaPoints(), kResetE3));
    return scenes;
}

}  // namespace telvor::bench
