/*
 * Builds a Windows bitmap in memory and writes it to disk in one step. The encoder puts out the
 * headers field by field, then the pixels from the bottom row up; the sizes in the headers are
 * computed beforehand, so header and pixel loops must agree on the row padding.
 */
#include "raster/bmp.h"

#include <QSaveFile>
#include <cstdint>

#include "state/errors.h"

namespace telvor {
namespace {

// Lowest byte first, whatever the machine's own order: 3780 (0x0EC4) in 4 bytes gives C4 0E 00 00.
void putLittleEndian(QByteArray& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

}  // namespace

QByteArray EncodeBmp24(const QImage& image) {
    constexpr std::uint32_t kHeaderSize = 14 + 40;
    constexpr std::uint32_t kPixelsPerMetre = 3780;  // 96 dots per inch
    const int width = image.width();
    const int height = image.height();
    // Rounds up to a multiple of 4: width 649 gives 1947 + 3 = 1950, cut to 1948, so one zero byte
    // ends each row; width 4 gives 12 and no padding.
    const std::uint32_t rowSize = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
    const std::uint32_t pixelBytes = rowSize * static_cast<std::uint32_t>(height);

    QByteArray out;
    out.reserve(static_cast<int>(kHeaderSize + pixelBytes));
    out.append("BM", 2);
    putLittleEndian(out, kHeaderSize + pixelBytes, 4);
    putLittleEndian(out, 0, 4);  // reserved
    putLittleEndian(out, kHeaderSize, 4);
    putLittleEndian(out, 40, 4);  // BITMAPINFOHEADER
    putLittleEndian(out, static_cast<std::uint32_t>(width), 4);
    // A positive height tells readers that the rows run bottom-up, as the loop below writes them.
    putLittleEndian(out, static_cast<std::uint32_t>(height), 4);
    putLittleEndian(out, 1, 2);   // planes
    putLittleEndian(out, 24, 2);  // bits per pixel
    putLittleEndian(out, 0, 4);   // no compression
    putLittleEndian(out, pixelBytes, 4);
    putLittleEndian(out, kPixelsPerMetre, 4);
    putLittleEndian(out, kPixelsPerMetre, 4);
    putLittleEndian(out, 0, 4);  // colours used
    putLittleEndian(out, 0, 4);  // important colours

    // The loop reads each row as QRgb values, which needs 32 bits per pixel whatever format the
    // caller's image has.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = height - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            out.append(static_cast<char>(qBlue(row[x])));
            out.append(static_cast<char>(qGreen(row[x])));
            out.append(static_cast<char>(qRed(row[x])));
        }
        for (std::uint32_t pad = static_cast<std::uint32_t>(width) * 3; pad < rowSize; ++pad) {
            out.append('\0');
        }
    }
    return out;
}

void SaveBitmap(const QImage& image, const QString& fileName) {
    QSaveFile file(fileName);
    const QByteArray bytes = EncodeBmp24(image);
    // The order matters: commit runs only after a full write, and it alone replaces the old file.
    // On a failure before it, QSaveFile drops its temporary file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw TelvorError("Cannot create file " + fileName.toStdString());
    }
}

}  // namespace telvor
