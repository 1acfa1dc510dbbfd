/*
 * Paints the results of the curve analysis as lines, dots and small marks, computing no
 * derivatives itself. DrawAnalysisViews goes from the comb through the osculating circle to the
 * joints, so the joint marks lie on top where they meet. Each part sets its own colour once it
 * knows it has something to draw, and the shape helpers rely on that colour being set.
 */
#include "render/teaching/analysis_drawing.h"

#include <cmath>

#include "render/teaching/analysis_colours.h"
#include "render/teaching/circle_clipping.h"
#include "render/teaching/view_lines.h"

namespace telvor {
namespace {

// The half-width of a joint's mark, in pixels.
constexpr int kMarkReach = 4;

void drawComb(const std::vector<CombPiece>& comb, Canvas& canvas) {
    if (comb.empty()) {
        return;
    }
    UseColour(canvas, kCombColour);
    for (const CombPiece& piece : comb) {
        // Bases and tips run in parallel, one pair for each sample. A tip that is not a number is
        // handed on as it is, so leaving it out rests with the line helpers.
        for (std::size_t i = 0; i < piece.bases.size(); ++i) {
            DrawSegment(canvas, piece.bases[i], piece.tips[i]);
        }
        DrawPolyline(canvas, piece.tips);
    }
}

PlanePoint offset(PlanePoint p, Extended dx, Extended dy) {
    return {p.x + dx, p.y + dy};
}

// The strokes end one pixel further out than they start: around (10, 10) they run from (6, 6) to
// (15, 15) and from (6, 14) to (15, 5).
void drawCross(Canvas& canvas, PlanePoint at) {
    constexpr Extended r = kMarkReach;
    DrawSegment(canvas, offset(at, -r, -r), offset(at, r + 1, r + 1));
    DrawSegment(canvas, offset(at, -r, r), offset(at, r + 1, -r - 1));
}

void drawDiamond(Canvas& canvas, PlanePoint at) {
    constexpr Extended r = kMarkReach + 1;
    // The first corner is repeated at the end to close the outline.
    DrawPolyline(canvas, {offset(at, 0, -r), offset(at, r, 0), offset(at, 0, r), offset(at, -r, 0),
                          offset(at, 0, -r)});
}

void drawSquare(Canvas& canvas, PlanePoint at) {
    constexpr Extended r = kMarkReach;
    DrawPolyline(canvas, {offset(at, -r, -r), offset(at, r, -r), offset(at, r, r),
                          offset(at, -r, r), offset(at, -r, -r)});
    DrawDot(canvas, at, kMarkReach - 1);
}

// The clipping box reaches 9 pixels each way and the radius is 5, so the circle is never cut.
void drawRing(Canvas& canvas, PlanePoint at) {
    for (const Polyline& arc :
         CircleInBox(at, kMarkReach + 1, {at.x - 9, at.y - 9, at.x + 9, at.y + 9}, 1)) {
        DrawPolyline(canvas, arc);
    }
}

void drawJoints(const std::vector<JointMark>& joints, Canvas& canvas) {
    if (joints.empty()) {
        return;
    }
    UseColour(canvas, kJointColour);
    for (const JointMark& joint : joints) {
        const JointContinuity& c = joint.continuity;
        // The order of the tests matters: a gap wins over everything, and a vanishing tangent wins
        // over the class, so a C1 joint without speed gets a ring and not a square. Only a gap
        // needs both ends marked, since otherwise they meet.
        if (c.c < 0) {
            drawCross(canvas, joint.end);
            drawCross(canvas, joint.start);
        } else if (c.tangentVanishes) {
            drawRing(canvas, joint.start);
        } else if (c.c == 0) {
            drawDiamond(canvas, joint.start);
        } else if (c.c == 1) {
            drawSquare(canvas, joint.start);
        } else {
            DrawDot(canvas, joint.start, kMarkReach);
        }
    }
}

PlanePoint along(PlanePoint from, PlanePoint direction, Extended length) {
    return {from.x + direction.x * length, from.y + direction.y * length};
}

void drawOsculating(const EditorState& s, const OsculatingAt& at, Canvas& canvas) {
    if (std::isnan(at.curvature)) {
        return;
    }
    UseColour(canvas, kOsculatingColour);
    // The sign can go because the normal already points to the centre: a curvature of -0.02 gives
    // a radius of 50. Zero curvature gives infinity, which fails the next test, so just the
    // tangent, the normal and the point are drawn.
    const Extended radius = 1 / std::fabs(at.curvature);
    if (radius <= kLargestRadius) {
        const PlanePoint centre = along(at.point, at.normal, radius);
        // A pixel beyond the area on every side, so that the circle reaches the area's edges.
        const PlaneBox area{s.MinX - 1.0L, s.MinY - 1.0L, s.MaxX + 1.0L, s.MaxY + 1.0L};
        for (const Polyline& arc : CircleInBox(centre, radius, area, 2)) {
            DrawPolyline(canvas, arc);
        }
        DrawDot(canvas, centre, 1);
    }
    DrawSegment(canvas, at.point, along(at.point, at.tangent, kUnitLength));
    DrawSegment(canvas, at.point, along(at.point, at.normal, kUnitLength));
    DrawDot(canvas, at.point, 2);
}

}  // namespace

void DrawAnalysisViews(const EditorState& s, const AnalysisViews& analysis, Canvas& canvas) {
    drawComb(analysis.comb, canvas);
    if (analysis.osculating) {
        drawOsculating(s, *analysis.osculating, canvas);
    }
    drawJoints(analysis.joints, canvas);
}

}  // namespace telvor
