#pragma once

#include <QString>
#include <string>

#include "constructions/catalog.h"

namespace telvor {

// The texts that the core hands the window, in the language chosen. The core marks them with
// TELVOR_TRANSLATE_NOOP: the curves' captions in the context "Curves", the messages of its
// errors in "Messages". A text without a translation stays as it is.
QString CurveCaption(const CurveKind& kind);
QString CoreMessage(const std::string& message);

}  // namespace telvor
