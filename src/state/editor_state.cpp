#include "state/editor_state.h"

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

double ReadReal(EditorState& s, const std::string& fieldText) {
    s.ParamValue.assignText(fieldText);
    return s.ParamValue.asReal(s.DecimalSeparator);
}

std::int32_t ReadInteger(EditorState& s, const std::string& fieldText) {
    s.ParamValue.assignText(fieldText);
    return s.ParamValue.asInteger(s.DecimalSeparator);
}

}  // namespace telvor
