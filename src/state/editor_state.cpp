#include "state/editor_state.h"

#include <stdexcept>

namespace telvor {

void ResetState(EditorState& s) {
    s.MinX = 0;
    s.MinY = 0;
    s.MaxX = kDrawingWidth;
    s.MaxY = kDrawingHeight;
    s.DragIndex = kNoDrag;
    s.CurveType = 0;
    s.LastIndex = -1;
    s.SegmentCount = 0;
}

void AppendPoints(EditorState& s, const std::vector<TPoint>& points) {
    if (points.size() > static_cast<std::size_t>(kMaxPoints - PointCount(s))) {
        throw std::length_error("more than 41 points");
    }
    for (const TPoint& p : points) {
        s.LastIndex += 1;
        s.Points[s.LastIndex] = p;
    }
}

std::vector<TPoint> ControlPoints(const EditorState& s) {
    std::vector<TPoint> points;
    for (int i = 0; i <= s.LastIndex; ++i) {
        points.push_back(s.Points[i]);
    }
    return points;
}

void ReplacePoints(EditorState& s, const std::vector<TPoint>& points) {
    if (points.size() > static_cast<std::size_t>(kMaxPoints)) {
        throw std::length_error("more than 41 points");
    }
    s.LastIndex = -1;
    AppendPoints(s, points);
}

double ReadReal(EditorState& s, const std::string& fieldText) {
    s.ParamValue.assignText(fieldText);
    return s.ParamValue.asReal(s.DecimalSeparator);
}

std::int32_t ReadInteger(EditorState& s, const std::string& fieldText) {
    s.ParamValue.assignText(fieldText);
    return s.ParamValue.asInteger(s.DecimalSeparator);
}

const std::string& FieldText(const EditorState& s, ParameterField field) {
    switch (field) {
        case ParameterField::E1:
            return s.E1;
        case ParameterField::E2:
            return s.E2;
        case ParameterField::E3:
            break;
    }
    return s.E3;
}

double ReadReal(EditorState& s, ParameterField field) {
    s.ParamValue.assignText(FieldText(s, field));
    return s.ParamValue.asReal(s.DecimalSeparator, field);
}

std::int32_t ReadInteger(EditorState& s, ParameterField field) {
    s.ParamValue.assignText(FieldText(s, field));
    return s.ParamValue.asInteger(s.DecimalSeparator, field);
}

}  // namespace telvor
