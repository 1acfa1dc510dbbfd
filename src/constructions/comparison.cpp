#include "constructions/comparison.h"

#include <memory>

#include "state/errors.h"

namespace telvor {
namespace {

// Why a construction is left out, in a word of the window's language.
const char* reasonFor(ErrorCode error) {
    switch (error) {
        case ErrorCode::InvalidConversion:
            return "zle cislo";
        case ErrorCode::DegreeOutOfRange:
            return "zly stupen";
        case ErrorCode::DivisionByZero:
            return "delenie nulou";
        case ErrorCode::Overflow:
            return "pretecenie";
        default:
            return "neplatna operacia";
    }
}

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
    if (in.LastIndex < 1) {
        return {&kind, nullptr, "malo bodov"};
    }
    if (kind.needsDistinctX && TwoPointsShareX(in.Points, in.LastIndex)) {
        return {&kind, nullptr, "rovnake x"};
    }
    Curve& curve = curveFor(kind);
    curve.SegmentCount = 0;
    try {
        BuildCurve(kind, in, curve);
    } catch (const TelvorError& error) {
        return {&kind, nullptr, reasonFor(error.code())};
    }
    if (curve.SegmentCount < 1) {
        return {&kind, nullptr, "malo bodov"};
    }
    if (!CurveFitsPixels(curve)) {
        return {&kind, nullptr, "mimo rozsahu"};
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
