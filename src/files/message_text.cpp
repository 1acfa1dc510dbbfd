/*
 * Translates the source first, then fills the placeholders in a single pass over the result, so a
 * %1 inside an argument is not expanded again.
 */
#include "files/message_text.h"

#include <QCoreApplication>
#include <cctype>

namespace telvor {

std::string MessageText(const char* source, std::initializer_list<std::string_view> arguments) {
    const std::string pattern = QCoreApplication::translate("Messages", source).toStdString();
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool placeholder = pattern[i] == '%' && i + 1 < pattern.size() &&
                                 std::isdigit(static_cast<unsigned char>(pattern[i + 1]));
        // For %0 the subtraction gives -1, which wraps to a huge index, so %0 stays as written, as
        // %3 does with two arguments.
        const std::size_t index = placeholder ? static_cast<std::size_t>(pattern[i + 1] - '1') : 0;
        if (placeholder && index < arguments.size()) {
            text += *(arguments.begin() + index);
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace telvor
