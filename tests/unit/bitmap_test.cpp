/*
 * Checks how a canvas image is encoded as a bitmap and how it is saved to disk. The encoding tests
 * draw on a RasterCanvas and inspect the header, single pixels and a hash of the whole result. The
 * saving tests compare a written file with the encoded bytes, then run through a table of
 * failures: each entry prepares a folder, may leave a guard that alters the process while the save
 * runs, and the shared test body checks the error and the folder afterwards.
 */
#include "figures/bitmap.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <memory>

#include "constructions/catalog.h"
#include "raster/raster_canvas.h"
#include "render/refres.h"
#include "state/errors.h"
#include "test_support.h"

namespace telvor {
namespace {

// Reads a little-endian number of up to 4 bytes by starting at its last, highest byte. Width 649
// is stored as 89 02 (hex): value is first 2, then 2 * 256 + 0x89 = 649. The cast to an unsigned
// byte keeps 0x89 from being sign-extended where char is signed.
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
    ASSERT_EQ(bmp.size(), 54 + rowSize * 441);
    EXPECT_EQ(bmp.left(2), QByteArray("BM"));
    // The file size counts the 54 bytes before the pixels, 14 of file header and 40 of info
    // header: 54 + 1948 * 441 = 859122.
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
    // Blue comes first and so lands in the lowest byte, which makes the value read as red, green,
    // blue from the top: pure blue is 0x0000FF.
    EXPECT_EQ(le(bmp, bottomRight, 3), 0x0000FFu);
    // The top row of the picture is the last one stored, so 440 full rows, padding included, come
    // before it.
    const int topLeft = 54 + 440 * rowSize;
    EXPECT_EQ(le(bmp, topLeft, 3), 0x808000u);
    // The second pixel of the bottom row was not drawn on and keeps the white background.
    EXPECT_EQ(le(bmp, 54 + 3, 3), 0xFFFFFFu);
}

// The bytes of one fixed picture, as every earlier version wrote them. No marker numbers: their
// pixels depend on the fonts installed.
TEST(Bitmap, KeepsTheBytesOfAFixedPicture) {
    auto s = testing::MakeState({{40, 400}, {120, 30}, {330, 420}, {600, 60}}, kC2Spline);
    s->LomCiara = true;
    RasterCanvas canvas;
    Refres(*s, canvas);
    canvas.setBrushColor(kOlive);
    canvas.setPenColor(kOlive);
    canvas.ellipse(300, 200, 340, 230);
    const QByteArray bmp = EncodeBmp24(canvas.image());
    EXPECT_EQ(bmp.size(), 859122);
    // The hash covers header, pixels and row padding, so a change in the drawing code fails here
    // as well as one in the encoder.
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
    EXPECT_EQ(written.readAll(), EncodeBmp24(canvas.image()));
}

const QByteArray kOldContents = "the picture saved before";

// While it lives, the file system checks the rights of an ordinary user, also when the tests
// run as root (who may write anywhere).
class OrdinaryUser {
  public:
    // The group is changed first, because after seteuid the process would no longer have the right
    // to change it. Only the effective ids change, so the destructor can return to root; it
    // restores the user first for the same reason. For a user who is not root nothing happens.
    OrdinaryUser() {
        if (geteuid() == 0) {
            constexpr uid_t kNobody = 65534;
            EXPECT_EQ(setegid(kNobody), 0);
            EXPECT_EQ(seteuid(kNobody), 0);
            wasRoot_ = true;
        }
    }
    ~OrdinaryUser() {
        if (wasRoot_) {
            EXPECT_EQ(seteuid(0), 0);
            EXPECT_EQ(setegid(0), 0);
        }
    }

  private:
    bool wasRoot_ = false;
};

// While it lives, no file may grow beyond a few bytes, as on a full disk.
class FullDisk {
  public:
    FullDisk() {
        // By default this signal ends the process when a write passes the limit. Ignored, the
        // write fails with an error that the saving code can report.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit small = saved_;
        // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the
        // soft one again without special rights.
        small.rlim_cur = 16;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &saved_); }

  private:
    rlimit saved_{};
};

// One way for a save to fail; the name becomes the suffix of the test's name. The shared_ptr<void>
// can hold a guard of either class and still runs the right destructor.
struct SaveFailure {
    const char* name;
    // Prepares the folder and returns the file name to save under; the guard it leaves in
    // `during` is held while saving.
    std::function<QString(const QDir& folder, std::shared_ptr<void>& during)> prepare;
};

void writeOldFile(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kOldContents);
}

class SaveFailureTest : public ::testing::TestWithParam<SaveFailure> {};

TEST_P(SaveFailureTest, ReportsTheNameAndLeavesAnOldFileAsItWas) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir folder(dir.path());
    std::shared_ptr<void> during;
    const QString target = GetParam().prepare(folder, during);
    // Listed after prepare, so its own files count as the expected state.
    const QStringList before = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    RasterCanvas canvas;
    try {
        SaveBitmap(canvas.image(), target);
        ADD_FAILURE() << "the save succeeded";
    } catch (const TelvorError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot create file " + target.toStdString());
    }
    // The guard goes first: as an ordinary user the process could not chmod a folder owned by
    // root. The chmod then gives back the write permission needed to remove the temporary folder.
    during.reset();
    chmod(QFile::encodeName(dir.path()).constData(), 0700);

    // Equal lists mean that the failed save left no partial or temporary file behind.
    EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QFile old(folder.filePath("picture.bmp"));
    // Skipped where prepare made no old file: the name is then absent or is itself a folder.
    if (old.exists() && QFileInfo(old).isFile()) {
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), kOldContents);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bitmap, SaveFailureTest,
    ::testing::Values(SaveFailure{"folder_does_not_exist",
                                  [](const QDir& folder, std::shared_ptr<void>&) {
                                      return folder.filePath("no/such/folder/picture.bmp");
                                  }},
                      SaveFailure{"name_is_a_folder",
                                  [](const QDir& folder, std::shared_ptr<void>&) {
                                      EXPECT_TRUE(folder.mkdir("picture.bmp"));
                                      return folder.filePath("picture.bmp");
                                  }},
                      SaveFailure{"no_permission",
                                  [](const QDir& folder, std::shared_ptr<void>& during) {
                                      writeOldFile(folder.filePath("picture.bmp"));
                                      // Mode 0555 still lets the folder be entered and listed, but
                                      // no entry can be created, renamed or removed. It has to be
                                      // set before the guard gives up root.
                                      chmod(QFile::encodeName(folder.path()).constData(), 0555);
                                      during = std::make_shared<OrdinaryUser>();
                                      return folder.filePath("picture.bmp");
                                  }},
                      SaveFailure{"no_room",
                                  [](const QDir& folder, std::shared_ptr<void>& during) {
                                      // The old contents are 24 bytes, more than the 16 that
                                      // FullDisk allows, so they are written before the guard
                                      // exists.
                                      writeOldFile(folder.filePath("picture.bmp"));
                                      during = std::make_shared<FullDisk>();
                                      return folder.filePath("picture.bmp");
                                  }}),
    [](const ::testing::TestParamInfo<SaveFailure>& info) { return info.param.name; });

}  // namespace
}  // namespace telvor
