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

// The text from `pos` to `end`, read from the left; what is taken is copied to `canonical`.
struct Cursor {
    std::string_view text;
    std::size_t pos;
    std::size_t end;
    std::string canonical;

    // An optional sign.
    void takeSign() {
        if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
            canonical += text[pos++];
        }
    }
    // The digits that stand here; returns how many.
    std::size_t takeDigits() {
        std::size_t digits = 0;
        while (pos < end && isDigit(text[pos])) {
            canonical += text[pos++];
            ++digits;
        }
        return digits;
    }
};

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
    Cursor at{text, pos, end, {}};
    at.takeSign();
    std::size_t digits = at.takeDigits();
    if (!separator.empty() && text.substr(at.pos, separator.size()) == separator) {
        at.pos += separator.size();
        at.canonical += '.';
        digits += at.takeDigits();
    }
    if (digits == 0) {
        return std::nullopt;
    }
    if (at.pos < end && (text[at.pos] == 'e' || text[at.pos] == 'E')) {
        at.canonical += text[at.pos++];
        at.takeSign();
        if (at.takeDigits() == 0) {
            return std::nullopt;
        }
    }
    if (at.pos != end) {
        return std::nullopt;
    }
    return at.canonical;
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
