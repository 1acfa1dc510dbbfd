/*
 * Tests the state without changing it; LastIndex 1 already means two points.
 */
#include "render/has_curve.h"

#include "constructions/catalog.h"

namespace telvor {

bool HasCurve(const EditorState& s) {
    return FindCurve(s.CurveType) != nullptr && s.LastIndex >= 1 && s.SegmentCount >= 1;
}

}  // namespace telvor
