#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace telvor {

// Reads a plain decimal number written with the given decimal separator: optional blanks
// around it, an optional sign, digits with at most one separator, an optional exponent.
// Texts that name no finite double ("inf", "nan", "1e400", empty) are no number.
std::optional<double> ParseReal(std::string_view text, std::string_view decimalSeparator);

// The same reading, rounded to the nearest integer (ties to even); no number when the result
// does not fit a 32-bit integer.
std::optional<std::int32_t> ParseInteger(std::string_view text, std::string_view decimalSeparator);

}  // namespace telvor
