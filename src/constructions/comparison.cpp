#include "constructions/comparison.h"

#include <memory>

#include "constructions/reasons.h"

namespace telvor {
namespace {

// A curve of its own for each construction, made once per thread: each holds a sample table of
// a quarter megabyte, too much to allocate at every redraw of a drag.
Curve& curveFor(const CurveKind& kind) {
    thread_local std::vector<std::unique_ptr<Curve>> curves(Curves().size() + 1);
    std::unique_ptr<Curve>& curve = curves[static_cast<std::size_t>(kind.number)];
    if (!curve) {
        curve = std::make_unique<Curve>();
    }
    return *curve;
}

// The redraw's rules for the current curve, applied to a compared one.
ComparedCurve compare(const ConstructionInputs& in, const CurveKind& kind) {
    if (const char* why = WhyNotRun(kind, in)) {
        return {&kind, nullptr, why};
    }
    Curve& curve = curveFor(kind);
    curve.SegmentCount = 0;
    try {
        BuildCurve(kind, in, curve);
    } catch (const TelvorError& error) {
        return {&kind, nullptr, ReasonOf(error.code())};
    }
    if (curve.SegmentCount < 1) {
        return {&kind, nullptr, kTooFewPoints};
    }
    if (!CurveFitsPixels(curve)) {
        return {&kind, nullptr, kBeyondPixels};
    }
    return {&kind, &curve, nullptr};
}

}  // namespace

std::vector<ComparedCurve> CompareConstructions(const EditorState& s) {
    const ConstructionInputs in = InputsOf(s);
    std::vector<ComparedCurve> compared;
    for (const CurveKind& kind : Curves()) {
        if (kind.number != s.CurveType && IsCompared(s.Views, kind.number)) {
            compared.push_back(compare(in, kind));
        }
    }
    return compared;
}

}  // namespace telvor
