#include "state/variant.h"

#include "state/errors.h"
#include "state/number_text.h"

namespace telvor {

double Variant::asReal(const std::string& decimalSeparator) const {
    if (text_) {
        if (const std::optional<double> value = ParseReal(*text_, decimalSeparator)) {
            return *value;
        }
    }
    throw TelvorError(kInvalidConversion);
}

std::int32_t Variant::asInteger(const std::string& decimalSeparator) const {
    if (text_) {
        if (const std::optional<std::int32_t> value = ParseInteger(*text_, decimalSeparator)) {
            return *value;
        }
    }
    throw TelvorError(kInvalidConversion);
}

}  // namespace telvor
