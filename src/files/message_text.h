#pragma once

#include <QtGlobal>
#include <initializer_list>
#include <string>
#include <string_view>

namespace telvor {

// A message in the language the program has chosen (the source as written where no translation
// is installed, as in telvor-render), with %1, %2 ... replaced by the arguments byte for byte: a
// file name in a message need not be valid text. The source is marked in the context
// "Messages": MessageText(QT_TRANSLATE_NOOP("Messages", "Cannot create file %1"), {name}).
std::string MessageText(const char* source, std::initializer_list<std::string_view> arguments = {});

}  // namespace telvor
