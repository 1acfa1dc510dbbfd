#include "scenes.h"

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

std::string curveName(int curveType) {
    return FindCurve(curveType)->name;
}

ViewSettings compared(std::initializer_list<int> curveTypes) {
    ViewSettings views;
    for (const int type : curveTypes) {
        SetCompared(views, type, true);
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

}  // namespace

std::unique_ptr<EditorState> Scene::makeState() const {
    auto s = std::make_unique<EditorState>();
    ResetState(*s);
    AppendPoints(*s, points);
    s->CurveType = curveType;
    s->E1 = kResetE1;
    s->E2 = kResetE2;
    s->E3 = e3;
    s->LomCiara = true;
    s->Riad = true;
    s->Views = views;
    return s;
}

std::vector<Scene> RedrawScenes() {
    std::vector<Scene> scenes;
    for (int type = kLagrange; type <= kPiecewiseBezier; ++type) {
        const bool interpolation = type == kLagrange || type == kNewton;
        const std::vector<TPoint> points = interpolation              ? parabolaPoints()
                                           : type == kPiecewiseBezier ? evenChainPoints()
                                                                      : spreadPoints();
        scenes.push_back({"Redraw/" + curveName(type), type, points});
    }
    scenes.push_back({"Redraw/b-spline/degree10", kBSpline, spreadPoints(), "10"});
    scenes.push_back({"Redraw/b-spline/degree40", kBSpline, spreadPoints(), "40"});
    scenes.push_back({"Redraw/lagrange/far", kLagrange, spreadPoints()});
    scenes.push_back({"Redraw/piecewise-bezier/far", kPiecewiseBezier, spreadPoints()});
    // Two compared constructions may add the time of their own redraws.
    scenes.push_back({"Views/c2-spline/compare-lagrange,newton", kC2Spline, parabolaPoints(),
                      kResetE3, compared({kLagrange, kNewton})});
    scenes.push_back({"Views/bezier/compare-b-spline,beta", kBezier, spreadPoints(), kResetE3,
                      compared({kBSpline, kBetaSpline})});
    scenes.push_back(
        {"Views/bezier/construction", kBezier, spreadPoints(), kResetE3, constructionAt(37)});
    scenes.push_back({"Views/b-spline/degree40/construction", kBSpline, spreadPoints(), "40",
                      constructionAt(3737)});
    scenes.push_back({"Views/lagrange/basis", kLagrange, parabolaPoints(), kResetE3, basis()});
    scenes.push_back({"Views/b-spline/degree40/basis", kBSpline, spreadPoints(), "40", basis()});
    return scenes;
}

}  // namespace telvor::bench
