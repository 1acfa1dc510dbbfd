#include "constructions/blending_functions.h"

#include <algorithm>

#include "constructions/catalog.h"

namespace telvor {

BlendingFunctions BlendingFunctionsOf(const EditorState& s, int samples) {
    const CurveKind* kind = FindCurve(s.CurveType);
    if (kind == nullptr || PointCount(s) < std::max(2, kind->fewestPoints)) {
        return {};
    }
    const ConstructionInputs in = InputsOf(s);
    if (kind->needsDistinctX && TwoPointsShareX(in.Points, in.LastIndex)) {
        return {};
    }
    try {
        return kind->blending(in, samples);
    } catch (const TelvorError&) {
        return {};
    }
}

}  // namespace telvor
