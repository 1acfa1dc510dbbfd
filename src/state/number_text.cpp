#include "state/number_text.h"

#include <locale.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace telvor {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Rewrites the text into the C locale's form, or gives nothing when it is not a number.
std::optional<std::string> toCanonicalForm(std::string_view text, std::string_view separator) {
    std::size_t pos = 0;
    std::size_t end = text.size();
    while (pos < end && isBlank(text[pos])) {
        ++pos;
    }
    while (end > pos && isBlank(text[end - 1])) {
        --end;
    }
    std::string canonical;
    if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
        canonical += text[pos++];
    }
    std::size_t digits = 0;
    while (pos < end && isDigit(text[pos])) {
        canonical += text[pos++];
        ++digits;
    }
    if (!separator.empty() && text.substr(pos, separator.size()) == separator) {
        pos += separator.size();
        canonical += '.';
        while (pos < end && isDigit(text[pos])) {
            canonical += text[pos++];
            ++digits;
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }
    if (pos < end && (text[pos] == 'e' || text[pos] == 'E')) {
        canonical += text[pos++];
        if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
            canonical += text[pos++];
        }
        std::size_t exponentDigits = 0;
        while (pos < end && isDigit(text[pos])) {
            canonical += text[pos++];
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return std::nullopt;
        }
    }
    if (pos != end) {
        return std::nullopt;
    }
    return canonical;
}

locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return locale;
}

}  // namespace

std::optional<double> ParseReal(std::string_view text, std::string_view decimalSeparator) {
    const std::optional<std::string> canonical = toCanonicalForm(text, decimalSeparator);
    if (!canonical) {
        return std::nullopt;
    }
    // strtod rounds correctly; a value too small for a double becomes zero or a denormal.
    const double value = strtod_l(canonical->c_str(), nullptr, cLocale());
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int32_t> ParseInteger(std::string_view text, std::string_view decimalSeparator) {
    const std::optional<double> real = ParseReal(text, decimalSeparator);
    if (!real) {
        return std::nullopt;
    }
    const double rounded = std::nearbyint(*real);
    if (rounded < -2147483648.0 || rounded > 2147483647.0) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(rounded);
}

}  // namespace telvor
