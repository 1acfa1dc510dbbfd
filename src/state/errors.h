#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "state/translatable.h"

namespace telvor {

// The program's own messages, in the C locale's words; the window shows them translated in the
// context "Messages".
inline constexpr const char* kInvalidConversion =
    TELVOR_TRANSLATE_NOOP("Messages", "Invalid variant type conversion");
inline constexpr const char* kInvalidOperation =
    TELVOR_TRANSLATE_NOOP("Messages", "Invalid floating point operation");
inline constexpr const char* kDivisionByZero =
    TELVOR_TRANSLATE_NOOP("Messages", "Floating point division by zero");
inline constexpr const char* kOverflow =
    TELVOR_TRANSLATE_NOOP("Messages", "Floating point overflow");
inline constexpr const char* kDegreeOutOfRange =
    TELVOR_TRANSLATE_NOOP("Messages", "Degree must be a whole number from 0 to 40");

// What went wrong, for code that acts on the kind of a failure rather than on its words.
enum class ErrorCode {
    InvalidConversion,  // a parameter field's text is no number
    DegreeOutOfRange,   // the degree field's number is no degree the B-spline serves
    InvalidOperation,
    DivisionByZero,
    Overflow,
    CannotCreateFile,
    CannotReadPoints,
    CannotWritePoints,
    CannotWriteAnimation,  // a frame that a GIF cannot hold, or the GIF encoder's own failure
};

// The parameter fields, by the control that holds each text.
enum class ParameterField {
    E1,  // "Alfa,Beta1:"
    E2,  // "Beta2:"
    E3,  // "Stupen:"
};

// Every failure of the program travels as this exception, carrying the text the user sees and
// its code.
class TelvorError : public std::runtime_error {
  public:
    // A failure with the program's own message for the code (see MessageOf), caused by the text
    // of `field` when one is given.
    explicit TelvorError(ErrorCode code, std::optional<ParameterField> field = std::nullopt);
    // A failure whose message says more, such as the name of a file.
    TelvorError(ErrorCode code, const std::string& message)
        : std::runtime_error(message), code_(code) {}

    ErrorCode code() const { return code_; }
    // The parameter field whose text failed, so that a translated message can name it and its
    // text; the message itself stays the program's own.
    std::optional<ParameterField> field() const { return field_; }

  private:
    ErrorCode code_;
    std::optional<ParameterField> field_;
};

// The program's own message for a code; empty for the file codes, whose messages name the file.
const char* MessageOf(ErrorCode code);

// The text of the error box: the message with a full stop when it has none.
std::string WithFullStop(const std::string& message);

}  // namespace telvor
