/*
 * Takes the editor's state to a finished picture in one pass. RunConstruction writes the samples
 * into the state, and the teaching views and the curve are drawn from it afterwards, so the
 * construction has to come first. Later layers cover earlier ones: views, polygon, markers, then
 * the curve on top.
 */
#include "render/refres.h"

#include "constructions/catalog.h"
#include "constructions/reasons.h"
#include "render/curve_drawing.h"
#include "render/has_curve.h"
#include "render/teaching/teaching_views.h"

namespace telvor {
namespace {

// Reads Points[0] unconditionally, so the caller must first check that LastIndex is at least 0.
void drawPolygon(const EditorState& s, Canvas& canvas) {
    canvas.setBrushColor(kRed);
    canvas.setPenColor(kRed);
    canvas.moveTo(s.Points[0].X, s.Points[0].Y);
    for (int i = 0; i <= s.LastIndex; ++i) {
        canvas.lineTo(s.Points[i].X, s.Points[i].Y);
    }
}

}  // namespace

void RunConstruction(EditorState& s) {
    const CurveKind* kind = FindCurve(s.CurveType);
    if (kind == nullptr || s.LastIndex < 1) {
        return;
    }
    const ConstructionInputs in = InputsOf(s);
    if (WhyNotRun(*kind, in) != nullptr) {
        s.SegmentCount = 0;
        return;
    }
    BuildCurve(*kind, in, s);
}

void Refres(EditorState& s, Canvas& canvas, const ConstructionObserver& afterConstruction,
            TeachingPanel* panel) {
    ClearArea(s, canvas);
    try {
        RunConstruction(s);
    } catch (const TelvorError& error) {
        // The exception skips the normal panel assignment further down, so the panel gets its
        // failure words here before the same exception goes on to the caller.
        if (panel != nullptr) {
            *panel = FailedRedrawPanel(s, error.code());
        }
        throw;
    }
    if (afterConstruction) {
        afterConstruction(s);
    }
    const TeachingViews views(s);
    if (panel != nullptr) {
        *panel = views.panel();
    }
    views.drawUnder(canvas);
    if (s.LomCiara && s.LastIndex >= 0) {
        drawPolygon(s, canvas);
    }
    if (s.Riad) {
        VykresliBody(s, canvas);
    }
    if (HasCurve(s)) {
        DrawCurve(s, canvas);
    }
}

void ClearArea(const EditorState& s, Canvas& canvas) {
    canvas.beginRedraw();
    canvas.setBrushColor(kWhite);
    canvas.setPenColor(kWhite);
    canvas.rectangle(s.MinX, s.MinY, s.MaxX, s.MaxY);
}

void VykresliBody(const EditorState& s, Canvas& canvas) {
    for (int i = 0; i <= s.LastIndex; ++i) {
        const TPoint p = s.Points[i];
        // Set again for each point, because the label below leaves white and black behind. A point
        // at (10, 20) gets the box (8, 18) to (12, 22) and its number at (13, 23).
        canvas.setBrushColor(kOlive);
        canvas.setPenColor(kOlive);
        canvas.ellipse(p.X - 2, p.Y - 2, p.X + 2, p.Y + 2);
        canvas.setBrushColor(kWhite);
        canvas.setPenColor(kBlack);
        canvas.textOut(p.X + 3, p.Y + 3, std::to_string(i));
    }
}

}  // namespace telvor
