#pragma once

#include <string_view>

#include "state/editor_state.h"

namespace telvor {

// A construction fills columns 0..m-1 of the sample table and sets SegmentCount to m.
using Construction = void (*)(EditorState&);

struct CurveKind {
    int type;          // the value of CurveType
    const char* name;  // the name telvor-render takes
    Construction build;
};

// The eight curve types, in the order of CurveType 1..8.
const CurveKind* FindCurve(int curveType);
const CurveKind* FindCurve(std::string_view name);

}  // namespace telvor
