#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/errors.h"
#include "state/point_slots.h"
#include "state/sample_table.h"
#include "state/variant.h"
#include "state/view_settings.h"

namespace telvor {

inline constexpr int kDrawingWidth = 649;
inline constexpr int kDrawingHeight = 441;
inline constexpr int kNoDrag = -100;

// The texts that Reset puts into the parameter fields E1, E2 and E3.
inline constexpr const char* kResetE1 = "1";
inline constexpr const char* kResetE2 = "0";
inline constexpr const char* kResetE3 = "3";

// The one set of variables through which every part of the program meets. Before the first
// state reset everything is zero, as the program starts.
struct EditorState {
    int CurveType = 0;  // 0 none, 1..8 the constructions
    int MinX = 0;
    int MaxX = 0;
    int MinY = 0;
    int MaxY = 0;
    int SegmentCount = 0;  // columns of the sample table to draw
    PointSlots Points;
    int LastIndex = 0;  // index of the last control point, -1 for none
    int DragIndex = 0;  // kNoDrag when no point is dragged
    int DragSavedX = 0;
    int DragSavedY = 0;
    int Degree = 0;
    std::uint8_t ClashFlag = 0;
    SampleTable SampleX{};
    SampleTable SampleY{};
    Variant ParamValue;

    // What the redraw and the constructions read from the window's controls.
    bool LomCiara = false;  // draw the control polygon
    bool Riad = false;      // draw the numbered markers
    std::string E1 = "1";
    std::string E2 = "1";
    std::string E3 = "3";
    std::string DecimalSeparator = ".";
    ViewSettings Views;  // the teaching views, all off unless the user turns them on
};

// The state reset: bounds, drag, curve type, points and segment count to their start values.
void ResetState(EditorState& s);

inline int PointCount(const EditorState& s) {
    return s.LastIndex + 1;
}

// Adds the points after the existing ones, in their order, without the 5-pixel rule of a
// click. Throws std::length_error, adding none, when they would make more than 41.
void AppendPoints(EditorState& s, const std::vector<TPoint>& points);

// The control points 0..LastIndex, in their order.
std::vector<TPoint> ControlPoints(const EditorState& s);
// Makes `points` the control points, as AppendPoints would on an empty list.
void ReplacePoints(EditorState& s, const std::vector<TPoint>& points);

// Reads a parameter field's text through ParamValue, as a real or as an integer.
double ReadReal(EditorState& s, const std::string& fieldText);
std::int32_t ReadInteger(EditorState& s, const std::string& fieldText);

// The text of a field as the redraw took it from the window.
const std::string& FieldText(const EditorState& s, ParameterField field);
// Reads a field of the state; a text that is no number fails with the field named.
double ReadReal(EditorState& s, ParameterField field);
std::int32_t ReadInteger(EditorState& s, ParameterField field);

}  // namespace telvor
