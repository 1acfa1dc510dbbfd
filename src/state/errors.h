#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "state/translatable.h"

namespace telvor {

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

// The parameter fields whose texts the constructions read.
enum class ParameterField { E1, E2, E3 };

// Every failure of the program travels as this exception, carrying the text the user sees.
class TelvorError : public std::runtime_error {
  public:
    explicit TelvorError(const std::string& message,
                         std::optional<ParameterField> field = std::nullopt)
        : std::runtime_error(message), field_(field) {}

    // The field whose text is no number, so that a translated message can name it.
    std::optional<ParameterField> field() const { return field_; }

  private:
    std::optional<ParameterField> field_;
};

// The text of the error box: the message with a full stop when it has none.
std::string WithFullStop(const std::string& message);

}  // namespace telvor
