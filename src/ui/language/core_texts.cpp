/*
 * Translates the core's texts at each call, so after a language change callers must ask again.
 */
#include "ui/language/core_texts.h"

#include <QCoreApplication>

namespace telvor {

QString CurveCaption(const CurveKind& kind) {
    return QCoreApplication::translate("Curves", kind.caption);
}

QString CoreMessage(const std::string& message) {
    // The whole message is the lookup key, so it must match the marked text exactly.
    return QCoreApplication::translate("Messages", message.c_str());
}

}  // namespace telvor
