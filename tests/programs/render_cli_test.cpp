// The command line of telvor-render: what it accepts, what it refuses, and what it writes.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "fifo_reader.h"
#include "render_process.h"
#include "test_support.h"

namespace telvor {
namespace {

using testing::RunRenderer;
using testing::RunRendererInShell;

// Runs telvor-render as a user would and checks its exit code, both output streams and the files
// it leaves. Arguments that are refused give code 2 and the usage text, a failure while drawing or
// writing gives code 1 and one message, and success gives 0. The generated points lie 15 pixels
// apart from x = 8, with y between 40 and 399, so 41 of them end at x = 608 and stay inside the
// 649 by 441 picture. Tests that need files or device nodes make them in a temporary folder.
QStringList manyPoints(int count) {
    QStringList points;
    for (int i = 0; i < count; ++i) {
        points << QString("%1,%2").arg(8 + i * 15).arg(40 + (i * 37) % 360);
    }
    return points;
}

// GoogleTest finds PrintTo through the argument's type and prints the row's name on a failure
// instead of the raw bytes of the struct. The other row types here do the same.
struct UsageCase {
    const char* name;
    QStringList args;
    friend void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }
};

class RenderUsageTest : public ::testing::TestWithParam<UsageCase> {};

TEST_P(RenderUsageTest, IsRefusedWithTheUsageText) {
    const testing::RenderRun run = RunRenderer(GetParam().args);
    EXPECT_EQ(run.exitCode, 2);
    // The usage text belongs on standard error alone, so a caller that reads the table or the
    // picture from standard output gets nothing to misread.
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("usage: telvor-render"), std::string::npos) << run.err;
}

// The 42nd point is 623,117 and still inside the picture, so that row is refused for the count
// alone. The coordinate 99999999999 does not fit a 32-bit integer. These names contain spaces,
// which GoogleTest does not allow in a test name, so they pass through RowName.
INSTANTIATE_TEST_SUITE_P(
    Arguments, RenderUsageTest,
    ::testing::Values(UsageCase{"42 points", manyPoints(42)},
                      UsageCase{"unknown curve", {"--curve", "spiral", "1,1", "5,5"}},
                      UsageCase{"curve number 9", {"--curve", "9", "1,1", "5,5"}},
                      UsageCase{"missing value", {"--curve"}},
                      UsageCase{"bad point", {"--curve", "lagrange", "1;1"}},
                      UsageCase{"point too far", {"1,1", "5,99999999999"}},
                      UsageCase{"unknown option", {"--fast", "1,1"}}),
    [](const auto& info) { return testing::RowName(info.param.name); });

TEST(RenderCli, CurveNumbersAndNamesAreTheSame) {
    const QStringList points{"120,300", "330,90", "560,260"};
    const auto byName = RunRenderer(QStringList{"--samples", "--curve", "lagrange"} + points);
    const auto byNumber = RunRenderer(QStringList{"--samples", "--curve", "1"} + points);
    EXPECT_EQ(byName.exitCode, 0);
    // The whole text is compared, so the segment count and every printed digit have to agree.
    EXPECT_EQ(byName.out, byNumber.out);
}

TEST(RenderCli, WithoutACurveThereIsNoSegment) {
    const auto run = RunRenderer({"--samples", "10,10", "50,50"});
    EXPECT_EQ(run.exitCode, 0);
    // Leaving out the curve is no error: the table is then its header line without rows.
    EXPECT_EQ(run.out, "segments 0\n");
}

TEST(RenderCli, WritesThePictureAsABitmap) {
    QTemporaryDir dir;
    const QString file = dir.filePath("figure.bmp");
    const auto run = RunRenderer(
        {"--curve", "lagrange", "--polygon", "--out", file, "120,300", "330,90", "560,260"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QImage picture(file, "BMP");
    ASSERT_EQ(picture.size(), QSize(649, 441));
    // Curve, polygon, dots and numbers, in nothing but their own colours.
    QSet<QRgb> colours;
    // The sets must be equal, so a colour that is missing fails the test just as a stray one does.
    // Smoothed edges would add blends of these five colours and fail too.
    for (int x = 0; x < 649; ++x) {
        for (int y = 0; y < 441; ++y) {
            colours.insert(picture.pixel(x, y));
        }
    }
    EXPECT_EQ(colours, (QSet<QRgb>{qRgb(255, 255, 255), qRgb(0, 0, 255), qRgb(255, 0, 0),
                                   qRgb(128, 128, 0), qRgb(0, 0, 0)}));
}

// The polynomial through these points swings far out, but every sample still fits 64 bits.
TEST(RenderCli, FortyOnePointsAcrossTheWidthDrawTheirCurve) {
    QTemporaryDir dir;
    const QString file = dir.filePath("wild.bmp");
    // 41 is the largest count accepted; the usage test shows that one more is refused.
    const auto run =
        RunRenderer(QStringList{"--curve", "lagrange", "--out", file} + manyPoints(41));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(QFile::exists(file));
}

// The construction succeeds and its table is printed; drawing it fails at a sample beyond the
// 64-bit range. The picture drawn up to there is written all the same.
TEST(RenderCli, ADrawingThatFailsAfterThePrintedTableExitsWithOne) {
    QTemporaryDir dir;
    const QString file = dir.filePath("partial.bmp");
    const auto run = RunRenderer(QStringList{"--samples", "--curve", "lagrange", "--out", file} +
                                 testing::PointsBeyondTheRange());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Invalid floating point operation.\n");
    EXPECT_EQ(run.out.substr(0, 11), "segments 1\n");
    // The header and the 101 rows of the single segment: the later failure must not cut the table
    // short.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1 + 101);
    EXPECT_TRUE(QFile::exists(file));
}

struct OutputFailure {
    const char* name;
    const char* out;
    const char* message;
    friend void PrintTo(const OutputFailure& c, std::ostream* os) { *os << c.name; }
};

class RenderOutputFailure : public ::testing::TestWithParam<OutputFailure> {};

TEST_P(RenderOutputFailure, IsReportedWithTheNameAsGiven) {
    const auto run = RunRenderer({"--out", GetParam().out, "1,1"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, GetParam().message);
}

// The name is repeated in the message as it was given. An empty one is shown as two quotes, so
// that the message still has something in its place. /tmp exists but is a folder, which cannot be
// opened for writing.
INSTANTIATE_TEST_SUITE_P(
    Names, RenderOutputFailure,
    ::testing::Values(OutputFailure{"MissingFolder", "/nonexistent/folder/x.bmp",
                                    "Cannot create file /nonexistent/folder/x.bmp.\n"},
                      OutputFailure{"EmptyName", "", "Cannot create file ''.\n"},
                      OutputFailure{"Folder", "/tmp", "Cannot create file /tmp.\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct TableFailure {
    const char* name;
    const char* redirection;
    friend void PrintTo(const TableFailure& c, std::ostream* os) { *os << c.name; }
};

class RenderTableFailure : public ::testing::TestWithParam<TableFailure> {};

TEST_P(RenderTableFailure, IsAnError) {
    // The shell command names the renderer as "$0", and the shell applies the redirection before
    // the program starts.
    const auto run = RunRendererInShell(QString("\"$0\" --samples --curve bezier 1,1 300,200 ") +
                                        GetParam().redirection);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "telvor-render: cannot write the sample table to standard output\n");
}

// /dev/full can be opened but fails each write for lack of space, so the error shows only once the
// table is really written out. With >&- the program starts without any standard output.
INSTANTIATE_TEST_SUITE_P(StandardOutput, RenderTableFailure,
                         ::testing::Values(TableFailure{"FullDevice", ">/dev/full"},
                                           TableFailure{"Closed", ">&-"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The size of a 24-bit bitmap of 649 by 441: a row takes 1947 bytes, padded to 1948, and 441 rows
// with 54 bytes of headers make 859122.
bool isPicture(const std::string& bytes) {
    return bytes.size() == 859122 && bytes.compare(0, 2, "BM") == 0;
}

TEST(RenderCli, WritesThePictureToStandardOutputOnAPipe) {
    const auto run = RunRenderer({"--out", "/dev/stdout", "1,1"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The exact size also shows that nothing but the picture went to standard output.
    EXPECT_TRUE(isPicture(run.out));
}

TEST(RenderCli, WritesThePictureIntoAFifoWithoutReplacingIt) {
    QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath("pipe"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    // The reader has to exist before the run, because opening a FIFO for writing waits until
    // someone reads from it.
    testing::FifoReader reader(fifo);
    const auto run = RunRenderer({"--out", QFile::decodeName(fifo), "1,1"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(isPicture(reader.finish().toStdString()));
    struct stat status {};
    ASSERT_EQ(::lstat(fifo.constData(), &status), 0);
    // A writer that renames a finished temporary file over the name would leave a regular file
    // here.
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

// A private full device, so that a fault cannot replace the machine's /dev/full.
TEST(RenderCli, AFullDeviceIsReportedAndKept) {
    QTemporaryDir dir;
    const QByteArray device = QFile::encodeName(dir.filePath("full"));
    // Making a device node usually needs privileges, so the test is skipped where the system
    // refuses it. Device 1, 7 is the number of /dev/full on Linux.
    if (::mknod(device.constData(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
        GTEST_SKIP() << "no device node can be made here: " << std::strerror(errno);
    }
    const auto run = RunRenderer({"--out", QFile::decodeName(device), "1,1"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Cannot create file " + device.toStdString() + ".\n");
    struct stat status {};
    ASSERT_EQ(::lstat(device.constData(), &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
}

// The name reaches the system as the bytes given, also where they are no UTF-8.
TEST(RenderCli, KeepsTheBytesOfTheOutputName) {
    QTemporaryDir dir;
    // printf turns the octal escape into the single byte 0xFF inside the shell, and the cd lets
    // the bare name land in the temporary folder.
    const auto run =
        RunRendererInShell("cd '" + dir.path() + "' && \"$0\" --out \"$(printf '\\377.bmp')\" 1,1");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const QByteArray folder = QFile::encodeName(dir.path());
    struct stat status {};
    EXPECT_EQ(::lstat((folder + "/\xff.bmp").constData(), &status), 0);
    // The bytes ef bf bd are the UTF-8 form of the replacement character, which a name decoded and
    // encoded again on the way would contain.
    EXPECT_NE(::lstat((folder + "/\xef\xbf\xbd.bmp").constData(), &status), 0);
    // Qt's temporary folder cannot remove a name that is no UTF-8.
    ::unlink((folder + "/\xff.bmp").constData());
}

}  // namespace
}  // namespace telvor
