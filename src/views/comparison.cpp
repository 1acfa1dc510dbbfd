#include "views/comparison.h"

#include <array>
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

// A state of its own for each curve type, made once per thread: each holds a sample table of a
// quarter megabyte, too much to allocate at every redraw of a drag.
EditorState& copyFor(int curveType) {
    thread_local std::array<std::unique_ptr<EditorState>, kPiecewiseBezier + 1> copies;
    std::unique_ptr<EditorState>& copy = copies[static_cast<std::size_t>(curveType)];
    if (!copy) {
        copy = std::make_unique<EditorState>();
    }
    return *copy;
}

// Everything a construction reads, and nothing of the sample table.
void copyInputs(const EditorState& from, EditorState& to, int curveType) {
    to.CurveType = curveType;
    to.MinX = from.MinX;
    to.MaxX = from.MaxX;
    to.MinY = from.MinY;
    to.MaxY = from.MaxY;
    to.SegmentCount = 0;
    to.Points = from.Points;
    to.LastIndex = from.LastIndex;
    to.E1 = from.E1;
    to.E2 = from.E2;
    to.E3 = from.E3;
    to.DecimalSeparator = from.DecimalSeparator;
}

// The redraw's rules for the current curve, applied to a compared one.
ComparedCurve compare(const EditorState& s, const CurveKind& kind) {
    if (s.LastIndex < 1) {
        return {&kind, nullptr, "malo bodov"};
    }
    if (kind.needsDistinctX && TwoPointsShareX(s.Points, s.LastIndex)) {
        return {&kind, nullptr, "rovnake x"};
    }
    EditorState& copy = copyFor(kind.type);
    copyInputs(s, copy, kind.type);
    try {
        BuildCurve(kind, copy);
    } catch (const TelvorError& error) {
        return {&kind, nullptr, reasonFor(error.code())};
    }
    if (copy.SegmentCount < 1) {
        return {&kind, nullptr, "malo bodov"};
    }
    if (!CurveFitsPixels(copy)) {
        return {&kind, nullptr, "mimo rozsahu"};
    }
    return {&kind, &copy, nullptr};
}

}  // namespace

std::vector<ComparedCurve> CompareConstructions(const EditorState& s) {
    std::vector<ComparedCurve> compared;
    for (int type = kLagrange; type <= kPiecewiseBezier; ++type) {
        if (type != s.CurveType && IsCompared(s.Views, type)) {
            compared.push_back(compare(s, *FindCurve(type)));
        }
    }
    return compared;
}

}  // namespace telvor
