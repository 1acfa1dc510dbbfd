#include "figures/bitmap.h"

#include <QBuffer>

#include "files/safe_writing.h"

namespace telvor {
namespace {

QByteArray encode(const QImage& image, const char* format) {
    // Qt stores a 32-bit image without alpha in 24 bits per pixel. The resolution is fixed, not
    // the screen's: the same picture gives the same file on every screen.
    constexpr int kPixelsPerMetre = 3780;
    QImage picture = image.convertToFormat(QImage::Format_RGB32);
    picture.setDotsPerMeterX(kPixelsPerMetre);
    picture.setDotsPerMeterY(kPixelsPerMetre);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, format)) {
        return {};
    }
    return bytes;
}

}  // namespace

QByteArray EncodeBmp24(const QImage& image) {
    return encode(image, "BMP");
}

QByteArray EncodePng(const QImage& image) {
    return encode(image, "PNG");
}

void SaveBitmap(const QImage& image, const FileName& name) {
    const QByteArray bytes = EncodeBmp24(image);
    if (bytes.isEmpty()) {
        throw CannotCreateFile(name);
    }
    WriteFileSafely(name, bytes);
}

}  // namespace telvor
