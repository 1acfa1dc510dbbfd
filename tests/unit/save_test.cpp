/*
 * Makes SaveBitmap fail in several real ways and checks that the error names the file and that the
 * folder looks as it did before. Each SaveFailure prepares a temporary folder, returns the target
 * name and may leave a guard that limits the process while the save runs. The guards change
 * process-wide state, user ids or the file size limit, and undo it in their destructors, so the
 * test must drop the guard before it cleans up.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <memory>

#include "figures/bitmap.h"
#include "raster/raster_canvas.h"
#include "state/errors.h"

namespace telvor {
namespace {

const QByteArray kOldContents = "the picture saved before";

// While it lives, the file system checks the rights of an ordinary user, also when the tests
// run as root (who may write anywhere).
class OrdinaryUser {
  public:
    // Only the effective ids change, so the process can become root again later. The group goes
    // first, because after seteuid the process would no longer have the right to change it.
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
            // The reverse order: root must be regained before the group can be set back.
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
        // Going over the limit raises SIGXFSZ, which would end the test program; ignored, it lets
        // the write fail with an error that SaveBitmap can report.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit small = saved_;
        // Lowers the soft limit alone, since an ordinary process may raise that one again up to
        // the hard limit but could not restore a lowered hard limit.
        small.rlim_cur = 16;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &saved_); }

  private:
    rlimit saved_{};
};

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
    // A shared_ptr<void> can hold guards of unrelated types and still runs the right destructor;
    // it stays empty in the cases that need no guard.
    std::shared_ptr<void> during;
    const QString target = GetParam().prepare(folder, during);
    // Listed after prepare, so the old file or the folder it made belongs to the expected state,
    // and only what the save adds or removes shows up.
    const QStringList before = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    RasterCanvas canvas;
    try {
        SaveBitmap(canvas.image(), target);
        ADD_FAILURE() << "the save succeeded";
    } catch (const TelvorError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot create file " + target.toStdString());
    }
    // The guard goes first: under the ordinary user's id chmod would fail on a folder that root
    // owns. The mode 0700 then lets the temporary folder be removed.
    during.reset();
    chmod(QFile::encodeName(dir.path()).constData(), 0700);

    EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QFile old(folder.filePath("picture.bmp"));
    // Two cases leave no old file to compare: one has no picture.bmp in the folder, the other has
    // a folder of that name.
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
                                      // 0555 still lets the ordinary user list and enter the
                                      // folder, which the test needs while the guard is held, but
                                      // not create or replace files. It must come before the
                                      // guard, while the process still owns the folder.
                                      chmod(QFile::encodeName(folder.path()).constData(), 0555);
                                      during = std::make_shared<OrdinaryUser>();
                                      return folder.filePath("picture.bmp");
                                  }},
                      SaveFailure{"no_room",
                                  [](const QDir& folder, std::shared_ptr<void>& during) {
                                      // Written before the guard exists: the old contents are 24
                                      // bytes long and would not fit under its limit of 16.
                                      writeOldFile(folder.filePath("picture.bmp"));
                                      during = std::make_shared<FullDisk>();
                                      return folder.filePath("picture.bmp");
                                  }}),
    [](const ::testing::TestParamInfo<SaveFailure>& info) { return info.param.name; });

}  // namespace
}  // namespace telvor
