#pragma once

#include <functional>
#include <string>

#include "state/translatable.h"

namespace telvor {

// The words that the teaching views write beside the picture are source texts in the window's
// language, Slovak without diacritics, each with the context of its translation. A Translate
// turns one into the words shown; SourceText shows it as it is.
using Translate = std::function<std::string(const char* context, const char* source)>;

// The contexts: the curves' captions, and the views' own words.
inline constexpr const char* kCurvesContext = "Curves";
inline constexpr const char* kViewsContext = "Views";

inline std::string SourceText(const char* /*context*/, const char* source) {
    return source;
}

}  // namespace telvor
