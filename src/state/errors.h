#pragma once

#include <stdexcept>
#include <string>

namespace telvor {

// The program's own messages, in the C locale's words.
inline constexpr const char* kInvalidConversion = "Invalid variant type conversion";
inline constexpr const char* kInvalidOperation = "Invalid floating point operation";
inline constexpr const char* kDivisionByZero = "Floating point division by zero";
inline constexpr const char* kOverflow = "Floating point overflow";
inline constexpr const char* kDegreeOutOfRange = "Degree must be a whole number from 0 to 40";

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

// Every failure of the program travels as this exception, carrying the text the user sees and
// its code.
class TelvorError : public std::runtime_error {
  public:
    // A failure with the program's own message for the code (see MessageOf).
    explicit TelvorError(ErrorCode code);
    // A failure whose message says more, such as the name of a file.
    TelvorError(ErrorCode code, const std::string& message)
        : std::runtime_error(message), code_(code) {}

    ErrorCode code() const { return code_; }

  private:
    ErrorCode code_;
};

// The program's own message for a code; empty for the file codes, whose messages name the file.
const char* MessageOf(ErrorCode code);

// The text of the error box: the message with a full stop when it has none.
std::string WithFullStop(const std::string& message);

}  // namespace telvor
