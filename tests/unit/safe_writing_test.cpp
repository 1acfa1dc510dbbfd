/*
 * Checks WriteFileSafely against real files, links, FIFOs, device nodes and folders in a temporary
 * directory, looking at the contents, the mode and what else lies in the folder afterwards. Paths
 * are handled as bytes, because a file name need not be valid text. A process-wide switch,
 * ShowSystemReasons, decides whether messages end with the system's reason, so tests that turn it
 * on must turn it off again. The rest covers how FileName shows a name, the wording of
 * SystemReason and its use when reading points fails.
 */
#include "files/safe_writing.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "fifo_reader.h"
#include "files/point_set.h"
#include "files/system_reason.h"
#include "state/errors.h"

namespace telvor {
namespace {

const QByteArray kOld = "the old contents";
const QByteArray kNew = "the new contents, longer than the old ones";

// A folder of its own for each test, with names in it as the system's bytes.
class SafeWriting : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QByteArray path(const QByteArray& name) const {
        return QFile::encodeName(dir_.path()) + '/' + name;
    }
    // QDir::System is needed for FIFOs and device nodes to be listed at all. The list comes sorted
    // by name, so the expected lists are written in that order.
    QStringList entries() const {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    }
    // Opened by its bytes: Qt's names are text.
    static QByteArray contentsOf(const QByteArray& path) {
        QFile file;
        const int fd = ::open(path.constData(), O_RDONLY);
        return fd >= 0 && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)
                   ? file.readAll()
                   : QByteArray();
    }
    // Goes through decodeName, so it suits only names that are valid text. A failed ASSERT leaves
    // this helper but not the test that called it.
    static void write(const QByteArray& path, const QByteArray& contents) {
        QFile file(QFile::decodeName(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    // lstat does not follow a link, so the link test sees the link itself and not its target.
    static struct stat statusOf(const QByteArray& path) {
        struct stat status {};
        EXPECT_EQ(::lstat(path.constData(), &status), 0) << path.constData();
        return status;
    }
    // An empty result means that the write succeeded; otherwise it is the message of the error
    // thrown.
    static std::string failureOf(const QByteArray& path, const QByteArray& contents) {
        try {
            WriteFileSafely(FileName::fromBytes(path), contents);
        } catch (const TelvorError& error) {
            return error.what();
        }
        return "";
    }

  private:
    QTemporaryDir dir_;
};

TEST_F(SafeWriting, ReplacesARegularFileKeepingItsModeAndLeavingNothingBeside) {
    const QByteArray file = path("picture.bmp");
    write(file, kOld);
    // With the common umask of 022 a newly created file would get 0644, so finding 0640 afterwards
    // shows that the mode was carried over from the old file.
    ASSERT_EQ(::chmod(file.constData(), 0640), 0);
    WriteFileSafely(FileName::fromBytes(file), kNew);
    EXPECT_EQ(contentsOf(file), kNew);
    EXPECT_EQ(statusOf(file).st_mode & 07777, 0640u);
    EXPECT_EQ(entries(), QStringList{"picture.bmp"});
}

TEST_F(SafeWriting, CreatesANewFileWithTheModeTheUmaskGives) {
    // A new file asks for 0666, and the umask 027 takes away writing for the group and everything
    // for others: 0666 & ~0027 = 0640. The umask belongs to the whole process, so the old one is
    // put back straight after the write.
    const mode_t umask = ::umask(027);
    const QByteArray file = path("new.bmp");
    WriteFileSafely(FileName::fromBytes(file), kNew);
    ::umask(umask);
    EXPECT_EQ(contentsOf(file), kNew);
    EXPECT_EQ(statusOf(file).st_mode & 07777, 0640u);
    EXPECT_EQ(entries(), QStringList{"new.bmp"});
}

TEST_F(SafeWriting, ReplacesTheFileALinkPointsToAndKeepsTheLink) {
    write(path("target.bmp"), kOld);
    // The target is relative, so it counts from the folder of the link and not from the working
    // directory of the test.
    ASSERT_EQ(::symlink("target.bmp", path("link.bmp").constData()), 0);
    WriteFileSafely(FileName::fromBytes(path("link.bmp")), kNew);
    EXPECT_TRUE(S_ISLNK(statusOf(path("link.bmp")).st_mode));
    EXPECT_EQ(contentsOf(path("target.bmp")), kNew);
    EXPECT_EQ(entries(), (QStringList{"link.bmp", "target.bmp"}));
}

TEST_F(SafeWriting, WritesIntoAFifoWithoutReplacingIt) {
    const QByteArray fifo = path("pipe");
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    // The reader has to exist before the write, because opening a FIFO for writing blocks until
    // someone opens it for reading.
    testing::FifoReader reader(fifo);
    WriteFileSafely(FileName::fromBytes(fifo), kNew);
    EXPECT_EQ(reader.finish(), kNew);
    EXPECT_TRUE(S_ISFIFO(statusOf(fifo).st_mode));
    EXPECT_EQ(entries(), QStringList{"pipe"});
}

struct DeviceCase {
    const char* name;
    unsigned minor;  // of the memory devices: 3 is null, 7 is full
    bool accepts;
    friend void PrintTo(const DeviceCase& c, std::ostream* os) { *os << c.name; }
};

// SafeWriting already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in Test a second time.
class SafeWritingToADevice : public SafeWriting,
                             public ::testing::WithParamInterface<DeviceCase> {};

// A private copy of the device, so that a fault cannot replace the machine's own.
TEST_P(SafeWritingToADevice, WritesIntoItWithoutReplacingIt) {
    const QByteArray device = path(GetParam().name);
    // Making a device node needs rights an ordinary user lacks, so the test is skipped there
    // instead of failing.
    if (::mknod(device.constData(), S_IFCHR | 0666, makedev(1, GetParam().minor)) != 0) {
        GTEST_SKIP() << "no device node can be made here: " << std::strerror(errno);
    }
    // The null device takes the bytes and gives the empty message; the full one refuses them, and
    // the message ends at the name because reasons are not shown here.
    EXPECT_EQ(failureOf(device, kNew),
              GetParam().accepts ? "" : "Cannot create file " + device.toStdString());
    EXPECT_TRUE(S_ISCHR(statusOf(device).st_mode));
    EXPECT_EQ(entries(), QStringList{GetParam().name});
}

INSTANTIATE_TEST_SUITE_P(MemoryDevices, SafeWritingToADevice,
                         ::testing::Values(DeviceCase{"null", 3, true},
                                           DeviceCase{"full", 7, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The name is not decoded on the way: a byte that is no UTF-8 stays that byte.
TEST_F(SafeWriting, KeepsANameThatIsNoText) {
    WriteFileSafely(FileName::fromBytes(path("\xff.bmp")), kNew);
    EXPECT_EQ(contentsOf(path("\xff.bmp")), kNew);
    struct stat status {};
    // The bytes ef bf bd are UTF-8 for U+FFFD, the character a decoder puts in place of the
    // invalid byte ff. A file under that name would mean that the name had been decoded and
    // encoded again on the way.
    EXPECT_NE(::lstat(path("\xef\xbf\xbd.bmp").constData(), &status), 0);
    // Qt's temporary folder cannot remove a name that is no UTF-8.
    ::unlink(path("\xff.bmp").constData());
}

TEST_F(SafeWriting, RefusesADirectoryAndTheEmptyName) {
    ASSERT_TRUE(QDir().mkdir(QFile::decodeName(path("folder.bmp"))));
    EXPECT_EQ(failureOf(path("folder.bmp"), kNew),
              "Cannot create file " + path("folder.bmp").toStdString());
    // An empty name is shown as two quotes, since the message would otherwise end in nothing.
    EXPECT_EQ(failureOf("", kNew), "Cannot create file ''");
    EXPECT_EQ(entries(), QStringList{"folder.bmp"});
}

struct ShownCase {
    const char* name;
    const char* given;
    const char* shown;
    friend void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }
};

class ShownFileName : public ::testing::TestWithParam<ShownCase> {};

// Quotes appear when the name is empty or has a blank or a tab at an end. A blank inside, as in
// "my picture.bmp", and letters beyond ASCII leave the name unquoted.
TEST_P(ShownFileName, IsTheNameAsGivenQuotedWhereItsEndsWouldNotShow) {
    EXPECT_EQ(FileName(QString::fromUtf8(GetParam().given)).shown(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ShownFileName,
    ::testing::Values(ShownCase{"Plain", "/tmp/picture.bmp", "/tmp/picture.bmp"},
                      ShownCase{"InnerBlank", "my picture.bmp", "my picture.bmp"},
                      ShownCase{"Empty", "", "''"},
                      ShownCase{"LeadingBlank", " picture.bmp", "' picture.bmp'"},
                      ShownCase{"TrailingTab", "picture.bmp\t", "'picture.bmp\t'"},
                      ShownCase{"NotAscii", "obr\u00e1zok.bmp", "obr\u00e1zok.bmp"}),
    [](const auto& info) { return std::string(info.param.name); });

// Reasons shown for one test, as while the window has a translation in use; the unit tests have
// none installed, so the reasons come in the source texts.
class SafeWritingWithReasons : public SafeWriting {
  protected:
    // The base SetUp must be called here, or the check that the temporary folder exists would be
    // lost.
    void SetUp() override {
        SafeWriting::SetUp();
        ShowSystemReasons(true);
    }
    // The switch outlives the fixture, so leaving it on would add reasons to the messages that
    // later tests compare whole.
    void TearDown() override { ShowSystemReasons(false); }
};

// Each failure says why, and leaves nothing behind: no file beside the name, an old file as it
// was.
TEST_F(SafeWritingWithReasons, SaysWhyTheFileCannotBeCreated) {
    write(path("plain"), kOld);
    ASSERT_TRUE(QDir().mkdir(QFile::decodeName(path("folder"))));
    // Permission bits do not hold back root, so the case of the read-only folder is checked only
    // for other users.
    const bool mayWriteAnywhere = ::geteuid() == 0;
    // The paths fail at different steps: no parent folder, a folder in place of the file, a plain
    // file used as a folder, and a name of 300 bytes where common file systems allow 255.
    const struct {
        QByteArray name;
        std::string reason;
    } cases[] = {
        {path("missing/x.bmp"), "there is no such file or folder"},
        {path("folder"), "it is a folder"},
        {path("plain/x.bmp"), "a part of the path is no folder"},
        {path(QByteArray(300, 'n')), "the name is too long"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(failureOf(c.name, kNew),
                  "Cannot create file " + FileName::fromBytes(c.name).shown() + ": " + c.reason);
    }
    EXPECT_EQ(failureOf("", kNew), "Cannot create file '': there is no such file or folder");
    // 0500 lets the owner list and enter the folder but create nothing in it; 0700 is restored
    // below so that the temporary folder can be removed.
    ASSERT_EQ(::chmod(path("folder").constData(), 0500), 0);
    if (!mayWriteAnywhere) {
        EXPECT_EQ(
            failureOf(path("folder/x.bmp"), kNew),
            "Cannot create file " + path("folder/x.bmp").toStdString() + ": permission is denied");
    }
    ASSERT_EQ(::chmod(path("folder").constData(), 0700), 0);
    EXPECT_EQ(contentsOf(path("plain")), kOld);
    EXPECT_EQ(entries(), (QStringList{"folder", "plain"}));
    // Hidden files are listed as well, so a leftover whose name begins with a dot would be
    // noticed.
    EXPECT_EQ(QDir(QFile::decodeName(path("folder")))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
}

// A full device: the reason of every full disk.
TEST_F(SafeWritingWithReasons, SaysThatNoSpaceIsLeft) {
    const QByteArray device = path("full");
    // Minor 7 is the full device, where writing fails with ENOSPC just as on a disk without room.
    if (::mknod(device.constData(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
        GTEST_SKIP() << "no device node can be made here: " << std::strerror(errno);
    }
    EXPECT_EQ(failureOf(device, kNew),
              "Cannot create file " + device.toStdString() + ": no space is left on the device");
}

// Without reasons shown, as in the C locale, the message stays as it always was.
TEST_F(SafeWriting, SaysNoReasonWhileReasonsAreNotShown) {
    EXPECT_EQ(failureOf(path("missing/x.bmp"), kNew),
              "Cannot create file " + path("missing/x.bmp").toStdString());
}

// The program's words for the errors met often, the C library's for the others; reading a file
// that fails otherwise than by a missing file, a missing permission or a folder says why as well.
TEST(SystemReason, HasOwnWordsForTheCommonErrors) {
    // EACCES and EPERM share one wording. EXDEV stands for the errors without words of their own,
    // where the text of std::strerror is expected unchanged.
    const struct {
        int error;
        const char* reason;
    } cases[] = {
        {ENOSPC, "no space is left on the device"},
        {EDQUOT, "the disk quota is used up"},
        {EACCES, "permission is denied"},
        {EPERM, "permission is denied"},
        {ENOENT, "there is no such file or folder"},
        {EROFS, "the file system is read-only"},
        {EISDIR, "it is a folder"},
        {ENOTDIR, "a part of the path is no folder"},
        {EEXIST, "the file exists already"},
        {EIO, "an input or output error occurred"},
        {EXDEV, std::strerror(EXDEV)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SystemReason(c.error), c.reason) << c.error;
    }
}

TEST(SystemReason, IsAddedToAFailedRead) {
    // This file can be opened, but reading from its start fails with EIO because no memory is
    // mapped at address 0; that gives a failed read without a damaged disk.
    const FileName memory(QStringLiteral("/proc/self/mem"));
    const auto failure = [&] {
        try {
            ReadPointSet(memory);
        } catch (const TelvorError& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    // The same failure is read twice, first without and then with reasons: the general message
    // stays and the reason follows in brackets.
    EXPECT_EQ(failure(), "Cannot read points from /proc/self/mem: it cannot be read");
    ShowSystemReasons(true);
    EXPECT_EQ(failure(),
              "Cannot read points from /proc/self/mem: it cannot be read (an input or "
              "output error occurred)");
    ShowSystemReasons(false);
}

}  // namespace
}  // namespace telvor
