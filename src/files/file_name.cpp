/*
 * Text is encoded to bytes once, on construction; bytes given directly pass through unchanged, and
 * the form for messages copies them without decoding.
 */
#include "files/file_name.h"

#include <QFile>
#include <cctype>

namespace telvor {
namespace {

bool isWhiteSpace(char c) {
    // A negative char would be outside the range std::isspace accepts, hence the cast.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

FileName::FileName(const QString& text) : bytes_(QFile::encodeName(text)) {}

FileName FileName::fromBytes(QByteArray bytes) {
    return FileName(std::move(bytes));
}

std::string FileName::shown() const {
    const std::string name = bytes_.toStdString();
    if (name.empty() || isWhiteSpace(name.front()) || isWhiteSpace(name.back())) {
        return "'" + name + "'";
    }
    return name;
}

}  // namespace telvor
