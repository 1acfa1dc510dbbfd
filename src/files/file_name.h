#pragma once

#include <QByteArray>
#include <QString>
#include <string>

namespace telvor {

// A file's name as the system's bytes. A name need not be valid text: one from the command line
// is kept byte for byte, since decoding it to text and encoding it again could name another
// file.
class FileName {
  public:
    // A name that the user gave as text, in a dialog: encoded as the system encodes names.
    FileName(const QString& text);  // implicit: every text is a name
    static FileName fromBytes(QByteArray bytes);

    const QByteArray& bytes() const { return bytes_; }

    // The name as the user gave it, for messages; in single quotes when it is empty or begins
    // or ends with white space, which would not show otherwise.
    std::string shown() const;

  private:
    explicit FileName(QByteArray bytes) : bytes_(std::move(bytes)) {}

    QByteArray bytes_;
};

}  // namespace telvor
