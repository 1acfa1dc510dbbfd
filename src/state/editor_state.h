#pragma once

#include <memory>
#include <string>
#include <vector>

#include "state/form_settings.h"
#include "state/point_slots.h"
#include "state/sample_table.h"
#include "state/view_settings.h"

namespace telvor {

inline constexpr int kDrawingWidth = 649;
inline constexpr int kDrawingHeight = 441;
inline constexpr int kNoDrag = -100;

// The one set of variables through which every part of the program meets. Before the first
// state reset everything is zero, as the program starts.
//
// What the redraw produces, the curve of the current construction (SegmentCount, SampleX and
// SampleY), comes with it.
struct EditorState : Curve {
    int CurveType = 0;  // 0 none, else the number of a construction in the catalog
    int MinX = 0;
    int MaxX = 0;
    int MinY = 0;
    int MaxY = 0;
    PointSlots Points;
    int LastIndex = 0;  // index of the last control point, -1 for none
    int DragIndex = 0;  // kNoDrag when no point is dragged
    int DragSavedX = 0;
    int DragSavedY = 0;

    // What the redraw reads of the form's settings (see TakeSettings), with their start values.
    bool LomCiara = FormSettings().LomCiara;
    bool Riad = FormSettings().Riad;
    std::string E1 = FormSettings().E1;
    std::string E2 = FormSettings().E2;
    std::string E3 = FormSettings().E3;
    std::string DecimalSeparator = ".";
    ViewSettings Views;  // the teaching views, all off unless the user turns them on
};

// What the redraw reads of the form's settings: the curve in force, the two display boxes and the
// three texts.
void TakeSettings(EditorState& s, const FormSettings& settings);

// Reset: bounds, drag, points and segment count to their start values, and Reset's settings.
void ResetState(EditorState& s);

// The state as the user first sees it: the design's texts, then Reset. Heap-allocated: the sample
// table is large.
std::unique_ptr<EditorState> FirstSeenState();

inline int PointCount(const EditorState& s) {
    return s.LastIndex + 1;
}

// Whether two of the points 0..lastIndex have the same x: a function graph y = p(x) through
// them is then undefined.
bool TwoPointsShareX(const PointSlots& points, int lastIndex);

// Adds the points after the existing ones, in their order, without the placement distance of a
// click (ClickImage). Throws std::length_error, adding none, when they would make more than 41.
void AppendPoints(EditorState& s, const std::vector<TPoint>& points);

// The control points 0..LastIndex, in their order.
std::vector<TPoint> ControlPoints(const EditorState& s);
// Makes `points` the control points, as AppendPoints would on an empty list.
void ReplacePoints(EditorState& s, const std::vector<TPoint>& points);

}  // namespace telvor
