#pragma once

#include <stdexcept>
#include <string>

namespace telvor {

inline constexpr const char* kInvalidConversion = "Invalid variant type conversion";
inline constexpr const char* kInvalidOperation = "Invalid floating point operation";
inline constexpr const char* kDivisionByZero = "Floating point division by zero";
inline constexpr const char* kOverflow = "Floating point overflow";
inline constexpr const char* kDegreeOutOfRange = "Degree must be a whole number from 0 to 40";

// Every failure of the program travels as this exception, carrying the text the user sees.
class TelvorError : public std::runtime_error {
  public:
    explicit TelvorError(const std::string& message) : std::runtime_error(message) {}
};

// The text of the error box: the message with a full stop when it has none.
std::string WithFullStop(const std::string& message);

}  // namespace telvor
