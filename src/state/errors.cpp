/*
 * Supplies the text that a TelvorError carries: the constructor that takes only a code looks its
 * message up here, and WithFullStop finishes a message for display.
 */
#include "state/errors.h"

namespace telvor {

TelvorError::TelvorError(ErrorCode code, std::optional<ParameterField> field)
    : std::runtime_error(MessageOf(code)), code_(code), field_(field) {}

const char* MessageOf(ErrorCode code) {
    switch (code) {
        case ErrorCode::InvalidConversion:
            return kInvalidConversion;
        case ErrorCode::DegreeOutOfRange:
            return kDegreeOutOfRange;
        case ErrorCode::InvalidOperation:
            return kInvalidOperation;
        case ErrorCode::DivisionByZero:
            return kDivisionByZero;
        case ErrorCode::Overflow:
            return kOverflow;
        // Named one by one, without a default, so that a compiler's switch warning can point out a
        // new code that has no case.
        case ErrorCode::CannotCreateFile:
        case ErrorCode::CannotReadPoints:
        case ErrorCode::CannotWritePoints:
        case ErrorCode::CannotWriteAnimation:
            break;
    }
    return "";
}

std::string WithFullStop(const std::string& message) {
    // An empty message has no last character to look at; it becomes just ".".
    if (!message.empty() && message.back() == '.') {
        return message;
    }
    return message + ".";
}

}  // namespace telvor
