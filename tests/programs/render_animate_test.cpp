// telvor-render's --animate against its own --construction pictures, and its number of frames.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <string>
#include <utility>

#include "animation_scene.h"
#include "gif_reading.h"
#include "render_process.h"

namespace telvor {
namespace {

using testing::ReadGif;
using testing::RunRenderer;

// Runs telvor-render with --animate, reads the written GIF back through ReadGif and checks its
// frames, loop count and delays. The points of the scene come from kAnimationPoints and are turned
// into the x,y arguments of the command line. Expected frames are drawn by further runs with
// --construction, so no reference picture is stored. Refused arguments must give exit code 2, the
// usage text and no file. Each test works in a temporary folder of its own.
QStringList pointArguments() {
    QStringList args;
    for (const TPoint& p : testing::kAnimationPoints) {
        args << QString("%1,%2").arg(p.X).arg(p.Y);
    }
    return args;
}

// Sixty frames by default, each the picture that --construction draws at its t, with the panel
// of the legend and the plot: t_k is k * P / 59 rounded to hundredths, P read from the sample
// table.
TEST(RenderAnimate, FramesAreTheConstructionPictures) {
    QTemporaryDir dir;
    const QStringList scene =
        QStringList{"--curve", "b-spline", "--polygon", "--compare", "bezier", "--basis"} +
        pointArguments();
    const testing::RenderRun table = RunRenderer(QStringList{"--samples"} + scene);
    ASSERT_EQ(table.exitCode, 0) << table.err;
    // The table opens with the line "segments 9", so stoi starts behind the first space and stops
    // at the line end.
    const int pieces = std::stoi(table.out.substr(table.out.find(' ') + 1));
    ASSERT_EQ(pieces, 9);

    const QString file = dir.filePath("t.gif");
    const testing::RenderRun run = RunRenderer(QStringList{"--animate", file} + scene);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const testing::GifAnimation gif = ReadGif(written.readAll());
    ASSERT_EQ(gif.error, "");
    ASSERT_EQ(gif.frames.size(), 60u);
    EXPECT_EQ(gif.loops, 0);
    for (int k = 0; k < 60; ++k) {
        // With 9 pieces, frame 1 stands at 900 / 59 = 15.25 hundredths, so its t is 0.15, and
        // frame 59 at exactly 9.00, the end of the last piece.
        const QString t = QString::number(std::round(100.0L * k * pieces / 59) / 100, 'f', 2);
        const QString picture = dir.filePath(QString("t%1.bmp").arg(k));
        ASSERT_EQ(RunRenderer(QStringList{"--construction", t, "--out", picture} + scene).exitCode,
                  0);
        // QImage's comparison also fails on differing pixel formats, hence the conversion of the
        // bitmap.
        ASSERT_EQ(gif.frames[static_cast<std::size_t>(k)],
                  QImage(picture).convertToFormat(QImage::Format_RGB32))
            << "frame " << k << " at t = " << t.toStdString();
    }
}

TEST(RenderAnimate, TakesTheNumberOfFrames) {
    QTemporaryDir dir;
    const QString file = dir.filePath("two.gif");
    const QStringList args =
        QStringList{"--curve", "bezier", "--animate", file, "--frames", "2"} + pointArguments();
    ASSERT_EQ(RunRenderer(args).exitCode, 0);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(ReadGif(written.readAll()).frames.size(), 2u);
}

TEST(RenderAnimate, RefusesAMalformedNumberOfFramesOrDelay) {
    QTemporaryDir dir;
    const QString file = dir.filePath("never.gif");
    // One frame is refused while two are accepted by the test above, so two is the smallest
    // animation. Both options are also refused without --animate. Where a value is left out, the
    // next argument is the point 1,1 appended below, which must not pass as a number.
    const QStringList cases[] = {
        {"--animate", file, "--frames", "1"},   {"--animate", file, "--frames", "0"},
        {"--animate", file, "--frames", "-5"},  {"--animate", file, "--frames", "2.5"},
        {"--animate", file, "--frames", "abc"}, {"--animate", file, "--frames", "7902"},
        {"--animate", file, "--frames"},        {"--frames", "10", "--out", file},
        {"--animate", file, "--delay", "0"},    {"--animate", file, "--delay", "65536"},
        {"--animate", file, "--delay", "-5"},   {"--animate", file, "--delay", "2.5"},
        {"--animate", file, "--delay", "fast"}, {"--animate", file, "--delay"},
        {"--delay", "10", "--out", file},
    };
    for (const QStringList& args : cases) {
        const testing::RenderRun run = RunRenderer(args + QStringList{"1,1", "5,5"});
        EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_NE(run.err.find("usage: telvor-render"), std::string::npos) << run.err;
        EXPECT_FALSE(QFile::exists(file)) << args.join(' ').toStdString();
    }
}

// --delay sets every frame's delay, the last one's too when it is longer than a second.
TEST(RenderAnimate, TakesTheFrameDelay) {
    QTemporaryDir dir;
    const QString file = dir.filePath("slow.gif");
    // GIF delays count hundredths of a second. A delay of 3 must read back as 3, 3, 100, since the
    // last frame stays for at least a second; 250 is longer than that and gives 250 three times.
    for (const auto& [delay, last] : {std::pair{"3", 100}, {"250", 250}}) {
        const QStringList args =
            QStringList{"--curve", "bezier", "--animate", file, "--frames", "3", "--delay", delay} +
            pointArguments();
        ASSERT_EQ(RunRenderer(args).exitCode, 0);
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const int each = std::stoi(delay);
        EXPECT_EQ(ReadGif(written.readAll()).delays, (std::vector<int>{each, each, last}));
    }
}

}  // namespace
}  // namespace telvor
