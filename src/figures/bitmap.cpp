#include "raster/bmp.h"

#include <QBuffer>

#include "files/safe_writing.h"
#include "state/errors.h"

namespace telvor {

QByteArray EncodeBmp24(const QImage& image) {
    // Qt stores a 32-bit image without alpha in 24 bits per pixel. The resolution is fixed, not
    // the screen's: the same picture gives the same file on every screen.
    constexpr int kPixelsPerMetre = 3780;
    QImage picture = image.convertToFormat(QImage::Format_RGB32);
    picture.setDotsPerMeterX(kPixelsPerMetre);
    picture.setDotsPerMeterY(kPixelsPerMetre);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "BMP")) {
        return {};
    }
    return bytes;
}

void SaveBitmap(const QImage& image, const FileName& name) {
    const QByteArray bytes = EncodeBmp24(image);
    if (bytes.isEmpty()) {
        throw TelvorError("Cannot create file " + name.shown());
    }
    WriteFileSafely(name, bytes);
}

}  // namespace telvor
