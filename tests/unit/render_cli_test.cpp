// The command line of telvor-render: what it accepts, what it refuses, and what it writes.

#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>

#include "render_process.h"

namespace telvor {
namespace {

using testing::RunRenderer;

// Gives each point its own x, 15 apart from 8 on, so an interpolation curve meets no clash; point
// 40 lies at x = 608, still inside the width of 649. The remainder keeps y from 40 to 399: point
// 10 gets 40 + 370 % 360 = 50.
QStringList manyPoints(int count) {
    QStringList points;
    for (int i = 0; i < count; ++i) {
        points << QString("%1,%2").arg(8 + i * 15).arg(40 + (i * 37) % 360);
    }
    return points;
}

struct UsageCase {
    const char* name;
    QStringList args;
    friend void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }
};

class RenderUsageTest : public ::testing::TestWithParam<UsageCase> {};

// Exit code 2 stands for a command line that is refused, while a run that starts and then fails
// ends with 1, as the tests further down show. Standard output must stay empty, so the usage text
// goes to the error stream alone.
TEST_P(RenderUsageTest, IsRefusedWithTheUsageText) {
    const testing::RenderRun run = RunRenderer(GetParam().args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("usage: telvor-render"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, RenderUsageTest,
    ::testing::Values(UsageCase{"42 points", manyPoints(42)},
                      UsageCase{"unknown curve", {"--curve", "spiral", "1,1", "5,5"}},
                      UsageCase{"curve number 9", {"--curve", "9", "1,1", "5,5"}},
                      UsageCase{"missing value", {"--curve"}},
                      UsageCase{"bad point", {"--curve", "lagrange", "1;1"}},
                      UsageCase{"point too far", {"1,1", "5,99999999999"}},
                      UsageCase{"unknown option", {"--fast", "1,1"}}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in these names, so "42 points"
        // becomes "42_points". The cast is needed because std::isalnum is undefined for negative
        // char values.
        std::string name = info.param.name;
        for (char& c : name) {
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST(RenderCli, CurveNumbersAndNamesAreTheSame) {
    const QStringList points{"120,300", "330,90", "560,260"};
    const auto byName = RunRenderer(QStringList{"--samples", "--curve", "lagrange"} + points);
    const auto byNumber = RunRenderer(QStringList{"--samples", "--curve", "1"} + points);
    EXPECT_EQ(byName.exitCode, 0);
    EXPECT_EQ(byName.out, byNumber.out);
}

TEST(RenderCli, WithoutACurveThereIsNoSegment) {
    // Two points would be enough for a curve, so the count of 0 comes from the missing --curve
    // option.
    const auto run = RunRenderer({"--samples", "10,10", "50,50"});
    EXPECT_EQ(run.exitCode, 0);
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
    // Looks at all 649 * 441 = 286209 pixels: a part that was not drawn would leave its colour out
    // of the set, and one blended pixel would add a sixth.
    for (int x = 0; x < 649; ++x) {
        for (int y = 0; y < 441; ++y) {
            colours.insert(picture.pixel(x, y));
        }
    }
    EXPECT_EQ(colours, (QSet<QRgb>{qRgb(255, 255, 255), qRgb(0, 0, 255), qRgb(255, 0, 0),
                                   qRgb(128, 128, 0), qRgb(0, 0, 0)}));
}

TEST(RenderCli, FortyOnePointsAcrossTheWidthEndWithTheCurveOrTheRoundingError) {
    QTemporaryDir dir;
    const QString file = dir.filePath("wild.bmp");
    const auto run =
        RunRenderer(QStringList{"--curve", "lagrange", "--out", file} + manyPoints(41));
    // A polynomial through 41 points can swing far beyond the picture, so both endings are
    // accepted, but a failure must carry exactly this message.
    if (run.exitCode == 1) {
        EXPECT_EQ(run.err, "Invalid floating point operation.\n");
    } else {
        EXPECT_EQ(run.exitCode, 0) << run.err;
    }
    EXPECT_TRUE(QFile::exists(file));  // the partial picture is written after an error too
}

TEST(RenderCli, AnUnwritableOutputIsReported) {
    // The message gives no reason after the name, since RunRenderer starts the program in the C
    // locale.
    const auto run = RunRenderer({"--out", "/nonexistent/folder/x.bmp", "1,1"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Cannot create file /nonexistent/folder/x.bmp.\n");
}

}  // namespace
}  // namespace telvor
