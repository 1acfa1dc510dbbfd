#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace telvor {

// The image as a Windows bitmap file: 24 bits per pixel, bottom-up rows padded to 4 bytes.
QByteArray EncodeBmp24(const QImage& image);

// Writes the image as a bitmap file. The file is replaced only once the whole picture is
// written; on any failure it is left as it was and TelvorError("Cannot create file NAME") is
// thrown.
void SaveBitmap(const QImage& image, const QString& fileName);

}  // namespace telvor
