/*
 * Checks the encoding of a canvas image as a 24-bit bitmap and a successful save of it. Pictures
 * are drawn on a RasterCanvas, passed through EncodeBmp24 and examined as raw bytes, field by
 * field or by one hash; the save is then measured against that same encoding.
 */
#include "figures/bitmap.h"

#include <gtest/gtest.h>
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include "constructions/catalog.h"
#include "raster/raster_canvas.h"
#include "render/refres.h"
#include "test_support.h"

namespace telvor {
namespace {

// Puts the byte at the highest offset on top and works down, so the bytes B9 01 (hex) give 1 * 256
// + 0xB9 = 441, the height.
std::uint32_t le(const QByteArray& bytes, int offset, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
    }
    return value;
}

TEST(Bitmap, IsA24BitWindowsBitmapOfTheArea) {
    RasterCanvas canvas;
    canvas.setBrushColor(kOlive);
    canvas.setPenColor(kOlive);
    canvas.rectangle(0, 0, 1, 1);  // top-left pixel
    canvas.setBrushColor(kBlue);
    canvas.setPenColor(kBlue);
    canvas.rectangle(648, 440, 649, 441);  // bottom-right pixel
    const QByteArray bmp = EncodeBmp24(canvas.image());

    const int rowSize = 1948;  // 649 * 3 padded to 4 bytes
    // ASSERT, because the reads below index up to the last row and need the full length.
    ASSERT_EQ(bmp.size(), 54 + rowSize * 441);
    EXPECT_EQ(bmp.left(2), QByteArray("BM"));
    EXPECT_EQ(le(bmp, 2, 4), 54u + rowSize * 441u);
    EXPECT_EQ(le(bmp, 10, 4), 54u);
    EXPECT_EQ(le(bmp, 14, 4), 40u);
    EXPECT_EQ(le(bmp, 18, 4), 649u);
    EXPECT_EQ(le(bmp, 22, 4), 441u);
    EXPECT_EQ(le(bmp, 26, 2), 1u);
    EXPECT_EQ(le(bmp, 28, 2), 24u);
    EXPECT_EQ(le(bmp, 30, 4), 0u);
    // Rows are stored bottom-up, pixels as blue, green, red.
    const int bottomRight = 54 + 648 * 3;
    EXPECT_EQ(le(bmp, bottomRight, 3), 0x0000FFu);
    // Row 0 of the picture starts at byte 54 + 440 * 1948 = 857174.
    const int topLeft = 54 + 440 * rowSize;
    EXPECT_EQ(le(bmp, topLeft, 3), 0x808000u);
    EXPECT_EQ(le(bmp, 54 + 3, 3), 0xFFFFFFu);
}

// The bytes of one fixed picture, as every earlier version wrote them. No marker numbers: their
// pixels depend on the fonts installed.
TEST(Bitmap, KeepsTheBytesOfAFixedPicture) {
    // State, curve and shapes are all fixed, so the bytes can be compared with a stored hash;
    // changing a coordinate or color here changes the hash.
    auto s = testing::MakeState({{40, 400}, {120, 30}, {330, 420}, {600, 60}}, kC2Spline);
    s->LomCiara = true;
    RasterCanvas canvas;
    Refres(*s, canvas);
    canvas.setBrushColor(kOlive);
    canvas.setPenColor(kOlive);
    canvas.ellipse(300, 200, 340, 230);
    const QByteArray bmp = EncodeBmp24(canvas.image());
    EXPECT_EQ(bmp.size(), 859122);
    EXPECT_EQ(QCryptographicHash::hash(bmp, QCryptographicHash::Sha256).toHex().toStdString(),
              "66a790f44b6d005d3519ad7f671e185e77cca2f4a18562d44d02319715a79217");
}

TEST(Bitmap, SavingWritesTheEncodedPicture) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    RasterCanvas canvas;
    const QString path = dir.filePath("picture.bmp");
    SaveBitmap(canvas.image(), path);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The image is encoded a second time for the comparison, so this also relies on equal images
    // giving equal bytes.
    EXPECT_EQ(written.readAll(), EncodeBmp24(canvas.image()));
}

}  // namespace
}  // namespace telvor
