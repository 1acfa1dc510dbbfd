#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace telvor::testing {

// The bytes of a file that a test had written; none where it cannot be read.
inline QByteArray ContentsOf(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace telvor::testing
