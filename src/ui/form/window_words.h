#pragma once

#include <QCoreApplication>
#include <string>

namespace telvor {

// The words that the core writes beside the picture (the legend, the plot, the construction's
// reasons) as the window shows them and writes them into figures: each source text through the
// translation of its context, as the window's own texts go.
inline std::string WindowWords(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

}  // namespace telvor
