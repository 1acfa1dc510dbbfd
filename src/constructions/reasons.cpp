#include "constructions/reasons.h"

namespace telvor {

const char* ReasonOf(ErrorCode error) {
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

const char* WhyNotRun(const CurveKind& kind, const ConstructionInputs& in) {
    if (in.LastIndex < 1) {
        return kTooFewPoints;
    }
    if (kind.needsDistinctX && TwoPointsShareX(in.Points, in.LastIndex)) {
        return kSameX;
    }
    return nullptr;
}

}  // namespace telvor
