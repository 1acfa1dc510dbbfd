/*
 * Reads the held text as a number on demand: both conversions pass it to the parsers with the
 * caller's decimal separator, and an empty variant and a failed parse end in the same TelvorError,
 * tagged with the field if given.
 */
#include "state/variant.h"

#include "state/errors.h"
#include "state/number_text.h"

namespace telvor {

double Variant::asReal(const std::string& decimalSeparator,
                       std::optional<ParameterField> field) const {
    if (text_) {
        if (const std::optional<double> value = ParseReal(*text_, decimalSeparator)) {
            return *value;
        }
    }
    throw TelvorError(kInvalidConversion, field);
}

std::int32_t Variant::asInteger(const std::string& decimalSeparator,
                                std::optional<ParameterField> field) const {
    if (text_) {
        if (const std::optional<std::int32_t> value = ParseInteger(*text_, decimalSeparator)) {
            return *value;
        }
    }
    throw TelvorError(kInvalidConversion, field);
}

}  // namespace telvor
