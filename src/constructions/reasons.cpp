/*
 * Turns a failure code after a run, or unsuitable inputs before one, into untranslated source
 * text, which the caller still has to translate.
 */
#include "constructions/reasons.h"

namespace telvor {

const char* ReasonOf(ErrorCode error) {
    switch (error) {
        case ErrorCode::InvalidConversion:
            return TELVOR_TRANSLATE_NOOP("Views", "zle cislo");
        case ErrorCode::DegreeOutOfRange:
            return TELVOR_TRANSLATE_NOOP("Views", "zly stupen");
        case ErrorCode::DivisionByZero:
            return TELVOR_TRANSLATE_NOOP("Views", "delenie nulou");
        case ErrorCode::Overflow:
            return TELVOR_TRANSLATE_NOOP("Views", "pretecenie");
        // A code without its own case gets this general word, never null.
        default:
            return TELVOR_TRANSLATE_NOOP("Views", "neplatna operacia");
    }
}

const char* WhyNotRun(const CurveKind& kind, const ConstructionInputs& in) {
    // LastIndex is an index, not a count: 0 means one point.
    if (in.LastIndex < 1) {
        return kTooFewPoints;
    }
    // Equal x would make a divisor such as x_i - x_j zero.
    if (kind.needsDistinctX && TwoPointsShareX(in.Points, in.LastIndex)) {
        return kSameX;
    }
    return nullptr;
}

}  // namespace telvor
