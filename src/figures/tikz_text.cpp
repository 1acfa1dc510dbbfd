/*
 * Turns numbers and UTF-8 text into strings for TikZ source. Coordinates are formatted with a
 * growing number of decimals and read back each time, until the text gives the wanted pixel or the
 * exact value; other numbers get a fixed precision. Both then lose their trailing zeros. Text is
 * walked byte by byte, with special ASCII characters and known accented letters replaced by LaTeX
 * commands and the rest copied.
 */
#include "figures/tikz_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "render/pixel_rounding.h"

namespace telvor {
namespace {

constexpr int kFewestDecimals = 3;
// Far more than an 80-bit value needs to leave a pixel's edge.
constexpr int kMostDecimals = 40;

std::string withoutTrailingZeros(std::string text) {
    // Without a point the zeros at the end are significant, as in 100, and must stay.
    if (text.find('.') == std::string::npos) {
        return text;
    }
    // With a point present there is always a character to stop at: 12.500 becomes 12.5, while
    // 3.000 becomes "3." and loses its point next. A small negative value such as -0.000 ends as
    // "-0", which is returned as 0.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

std::string fixed(const Extended& value, int decimals) {
    char digits[5100];  // the widest 80-bit value with kMostDecimals decimals
    // Neither this call nor from_chars below depends on the locale, so the decimal separator is a
    // point on both ways. No terminating null is written, hence the string is built from the end
    // pointer.
    const auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    return error == std::errc() ? std::string(digits, end) : std::string("0");
}

Extended parsed(const std::string& text) {
    Extended value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    return value;
}

// The LaTeX accent command and letter of a code point of Latin-1 or Latin Extended-A that
// Slovak and Czech write; nothing for any other.
const char* accented(char32_t c) {
    struct Letter {
        char32_t code;
        const char* latex;
    };
    // The acute i is composed over the dotless \i, so that the accent replaces the dot.
    static constexpr Letter kLetters[] = {
        {U'\u00C1', "\\'A"},   {U'\u00E1', "\\'a"},     {U'\u00C4', "\\\"A"},
        {U'\u00E4', "\\\"a"},  {U'\u00C9', "\\'E"},     {U'\u00E9', "\\'e"},
        {U'\u00CD', "\\'I"},   {U'\u00ED', "\\'{\\i}"}, {U'\u00D3', "\\'O"},
        {U'\u00F3', "\\'o"},   {U'\u00D4', "\\^O"},     {U'\u00F4', "\\^o"},
        {U'\u00DA', "\\'U"},   {U'\u00FA', "\\'u"},     {U'\u00DD', "\\'Y"},
        {U'\u00FD', "\\'y"},   {U'\u010C', "\\v{C}"},   {U'\u010D', "\\v{c}"},
        {U'\u010E', "\\v{D}"}, {U'\u010F', "\\v{d}"},   {U'\u011A', "\\v{E}"},
        {U'\u011B', "\\v{e}"}, {U'\u0139', "\\'L"},     {U'\u013A', "\\'l"},
        {U'\u013D', "\\v{L}"}, {U'\u013E', "\\v{l}"},   {U'\u0147', "\\v{N}"},
        {U'\u0148', "\\v{n}"}, {U'\u0154', "\\'R"},     {U'\u0155', "\\'r"},
        {U'\u0158', "\\v{R}"}, {U'\u0159', "\\v{r}"},   {U'\u0160', "\\v{S}"},
        {U'\u0161', "\\v{s}"}, {U'\u0164', "\\v{T}"},   {U'\u0165', "\\v{t}"},
        {U'\u016E', "\\r{U}"}, {U'\u016F', "\\r{u}"},   {U'\u017D', "\\v{Z}"},
        {U'\u017E', "\\v{z}"},
    };
    for (const Letter& letter : kLetters) {
        if (letter.code == c) {
            return letter.latex;
        }
    }
    return nullptr;
}

const char* escaped(char c) {
    switch (c) {
        case '\\':
            // The empty braces end the command name, so that a following letter does not join it
            // and a following space is not swallowed. For ^ and ~ they give the accent an empty
            // base instead of the next letter.
            return "\\textbackslash{}";
        case '{':
            return "\\{";
        case '}':
            return "\\}";
        case '$':
            return "\\$";
        case '&':
            return "\\&";
        case '#':
            return "\\#";
        case '%':
            return "\\%";
        case '_':
            return "\\_";
        case '^':
            return "\\^{}";
        case '~':
            return "\\~{}";
        default:
            return nullptr;
    }
}

}  // namespace

std::string TikzCoordinate(const Extended& value, std::int64_t pixel) {
    std::string text;
    for (int decimals = kFewestDecimals; decimals <= kMostDecimals; ++decimals) {
        text = fixed(value, decimals);
        const Extended read = parsed(text);
        std::int64_t rounded = 0;
        // For 3.4996 and pixel 3, three decimals give 3.500, a tie that rounds to the even 4, so a
        // fourth decimal is tried and 3.4996 is kept. Equality also ends the search when the value
        // itself does not round to the pixel given. If neither test succeeds, the text with the
        // most decimals is used.
        if (read == value || (TryRoundSample(read, rounded) && rounded == pixel)) {
            break;
        }
    }
    return withoutTrailingZeros(text);
}

std::string TikzNumber(double value) {
    return withoutTrailingZeros(fixed(value, kFewestDecimals));
}

std::string TikzText(const std::string& utf8) {
    std::string latex;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            const char* special = escaped(utf8[i]);
            latex += special ? special : std::string(1, utf8[i]);
            ++i;
            continue;
        }
        // A letter of two bytes may have an accent command; anything else goes as it is.
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
        const char* letter = nullptr;
        if (length == 2 && i + 1 < utf8.size()) {
            // Five bits of the first byte and six of the second form the code point: C4 8D gives
            // 0x100 | 0x0D = U+010D, which is written \v{c}.
            letter = accented(static_cast<char32_t>(
                ((byte & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F)));
        }
        // At the end of the text substr takes only the bytes that are left, so a cut-off sequence
        // is copied as far as it goes and the loop then ends.
        latex += letter ? std::string(letter) : utf8.substr(i, length);
        i += length;
    }
    return latex;
}

}  // namespace telvor
