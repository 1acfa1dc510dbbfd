#pragma once

#include <QByteArray>
#include <QImage>

#include "files/file_name.h"

namespace telvor {

// The image as a Windows bitmap file, in Qt's encoding: 24 bits per pixel, bottom-up rows
// padded to 4 bytes, 3780 pixels per metre (96 dots per inch). Empty if Qt cannot encode it.
QByteArray EncodeBmp24(const QImage& image);

// The image as a PNG file, in Qt's encoding: the same pixels, 8 bits per colour, no alpha, at
// the same resolution. Empty if Qt cannot encode it.
QByteArray EncodePng(const QImage& image);

// Writes the image as a bitmap file, safely (see WriteFileSafely); a failure throws
// TelvorError("Cannot create file NAME").
void SaveBitmap(const QImage& image, const FileName& name);

}  // namespace telvor
