#include "render/views/construction_figures.h"
#include "render/views/construction_parts.h"
#include "render/views/view_colours.h"
#include "render/views/view_lines.h"
#include "views/interpolation_terms.h"

namespace telvor {
namespace {

// The vertical line at the abscissa of t.
void drawAbscissa(const EditorState& s, Canvas& canvas, double x) {
    UseColour(canvas, kLightGrey);
    DrawSegment(canvas, {Extended{x}, Extended(s.MinY)}, {Extended{x}, Extended(s.MaxY)});
}

}  // namespace

// The basis values L_j(x) as bars over the nodes, standing on a line near the bottom edge, one
// unit as tall as kUnit pixels.
void DrawLagrangeAt(const EditorState& s, Canvas& canvas, int row) {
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
    DrawPointAtT(canvas, at.point);
}

// The terms added up along the vertical line at the abscissa, each a step from the sum before
// it to the sum after it, with a tick at every sum: the value at x of the polynomial through the
// points 0..i. The last sum is the point.
void DrawNewtonAt(const EditorState& s, Canvas& canvas, int row) {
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
    DrawPointAtT(canvas, at.point);
}

}  // namespace telvor
