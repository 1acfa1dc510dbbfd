// The construction played along t as an animated GIF: the t of each frame, the GIF writer's
// exact colours and changed rectangles read back through giflib (and gifsicle), and the
// frames as the redraws along t.
#include "figures/animation.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <memory>

#include "animation_scene.h"
#include "constructions/catalog.h"
#include "figures/gif_writer.h"
#include "figures/raster_figure.h"
#include "gif_reading.h"
#include "render/teaching/panel_drawing.h"
#include "render_process.h"
#include "state/errors.h"
#include "test_support.h"

namespace telvor {
namespace {

using testing::ReadGif;

TEST(AnimationHundredths, RoundsToTheNearestHundredthAHalfUp) {
    const struct {
        int k, pieces, frames, hundredths;
    } cases[] = {
        {0, 7, 60, 0},          {59, 7, 60, 700}, {30, 7, 60, 356},    // 355.93
        {1, 1, 60, 2},                                                 // 1.69
        {1, 1, 201, 1},         {3, 1, 201, 2},   {199, 1, 201, 100},  // 0.5, 1.5, 99.5
        {1, 3, 7, 50},          {1, 1, 3, 50},    {1, 40, 2, 4000},
        {7900, 79, 7901, 7900}, {1, 79, 7901, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AnimationHundredths(c.k, c.pieces, c.frames), c.hundredths)
            << c.k << " of " << c.frames << " over " << c.pieces << " pieces";
    }
}

// From the start of the curve to its end, never back, each within half a hundredth.
TEST(AnimationHundredths, RunsFromTheStartToTheEndOfEveryCurve) {
    for (int pieces = 1; pieces <= kSampleColumns; ++pieces) {
        for (const int frames : {2, 3, 60, 61, 101, 1000, kMostAnimationFrames}) {
            int previous = 0;
            for (int k = 0; k < frames; ++k) {
                const int t = AnimationHundredths(k, pieces, frames);
                const long double exact = 100.0L * k * pieces / (frames - 1);
                ASSERT_LE(std::fabs(t - exact), 0.5L) << k << " " << pieces << " " << frames;
                ASSERT_GE(t, previous);
                previous = t;
            }
            ASSERT_EQ(previous, 100 * pieces);
        }
    }
}

// A frame as long as a step of the tool window's player, and never shorter than readers show.
TEST(FrameDelayAtSpeed, IsOneStepRoundedAHalfUp) {
    const struct {
        int steps, delay;
    } cases[] = {{1, 100}, {3, 33}, {8, 13}, {20, 5}, {25, 4}, {40, 3}, {49, 2}, {67, 2}, {100, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(FrameDelayAtSpeed(c.steps), c.delay) << c.steps << " steps a second";
    }
}

QImage filled(std::vector<QRgb> colours) {
    QImage image(kDrawingWidth, kDrawingHeight, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, colours[static_cast<std::size_t>(x + 7 * y) % colours.size()]);
        }
    }
    return image;
}

std::vector<QRgb> distinctColours(int count) {
    std::vector<QRgb> colours;
    for (int i = 0; i < count; ++i) {
        colours.push_back(qRgb(i * 37 % 256, i, 255 - i / 2));
    }
    return colours;
}

TEST(GifWriter, KeepsEveryColourExactlyAndLoopsForEver) {
    const std::vector<QImage> frames{filled({qRgb(255, 255, 255)}),
                                     filled({qRgb(0, 0, 255), qRgb(255, 0, 0), qRgb(128, 128, 0)}),
                                     filled(distinctColours(256))};
    GifWriter writer(QSize(kDrawingWidth, kDrawingHeight));
    for (std::size_t k = 0; k < frames.size(); ++k) {
        writer.addFrame(frames[k], 5 + static_cast<int>(k));
    }
    const testing::GifAnimation gif = ReadGif(writer.finish());
    ASSERT_EQ(gif.error, "");
    EXPECT_EQ(gif.screen, QSize(kDrawingWidth, kDrawingHeight));
    ASSERT_EQ(gif.frames.size(), frames.size());
    for (std::size_t k = 0; k < frames.size(); ++k) {
        EXPECT_EQ(gif.frames[k], frames[k]) << k;
    }
    EXPECT_EQ(gif.delays, (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(gif.tableSizes, (std::vector<int>{2, 4, 256}));
    EXPECT_EQ(gif.loops, 0);
}

TEST(GifWriter, RefusesAFrameOfMoreThan256Colours) {
    GifWriter writer(QSize(kDrawingWidth, kDrawingHeight));
    writer.addFrame(filled(distinctColours(2)), 5);
    try {
        writer.addFrame(filled(distinctColours(257)), 5);
        FAIL() << "a frame of 257 colours was taken";
    } catch (const TelvorError& error) {
        EXPECT_STREQ(error.what(),
                     "Frame 2 of the animation has more than 256 colours, more than a GIF frame "
                     "can hold");
    }
}

QImage withBlock(QImage image, QRect block, QRgb colour) {
    for (int y = block.top(); y <= block.bottom(); ++y) {
        for (int x = block.left(); x <= block.right(); ++x) {
            image.setPixel(x, y, colour);
        }
    }
    return image;
}

// A frame stores the rectangle of its changes: a block, nothing (one pixel), two far pixels.
// Where the changed pixels are few in a large rectangle they are stored alone, the others
// transparent, which also lets a frame hold more colours than a table as long as its changes
// do not.
TEST(GifWriter, StoresOnlyWhatChanged) {
    const QImage first = filled(distinctColours(256));
    const QRgb red = qRgb(255, 0, 0);
    QImage corners = withBlock(first, QRect(3, 4, 1, 1), red);
    corners = withBlock(corners, QRect(600, 400, 1, 1), red);
    const QImage block = withBlock(first, QRect(100, 50, 30, 20), red);
    const std::vector<QImage> frames{first, block, block, first, corners, first};
    GifWriter writer(QSize(kDrawingWidth, kDrawingHeight));
    for (const QImage& frame : frames) {
        writer.addFrame(frame, 5);
    }
    const testing::GifAnimation gif = ReadGif(writer.finish());
    ASSERT_EQ(gif.error, "");
    ASSERT_EQ(gif.frames.size(), frames.size());
    for (std::size_t k = 0; k < frames.size(); ++k) {
        EXPECT_EQ(gif.frames[k], frames[k]) << k;
    }
    const QRect blockRect(100, 50, 30, 20);
    const QRect cornersRect(3, 4, 598, 397);
    EXPECT_EQ(gif.stored, (std::vector<QRect>{first.rect(), blockRect, QRect(0, 0, 1, 1), blockRect,
                                              cornersRect, cornersRect}));
    // The block changes every pixel of its rectangle: opaque, in its one colour, and back in
    // the 163 colours under it. The corners' frame holds 257 colours, its changes red and the
    // transparent index; taking them back needs their two colours besides it.
    EXPECT_EQ(gif.tableSizes, (std::vector<int>{256, 2, 2, 256, 2, 4}));
    EXPECT_EQ(gif.transparent, (std::vector<int>{-1, -1, -1, -1, 1, 2}));
}

// The figure of one redraw of `s` with the construction at t, with the panel when the views put
// anything beside the picture.
QImage pictureAt(const EditorState& s, int hundredths) {
    auto scene = std::make_unique<EditorState>(s);
    scene->Views.construction = true;
    scene->Views.hundredths = hundredths;
    RasterFigure figure(FigureFormat::Bmp, HasPanel(s.Views));
    try {
        DrawFigure(*scene, figure);
    } catch (const TelvorError&) {
    }
    return figure.image().convertToFormat(QImage::Format_RGB32);
}

// Every curve, with every other view on: the frames are the redraws at t_k, over the pieces of
// the curve, with the legend and the plot beside them, and the last one stays longest.
TEST(MakeAnimation, FramesAreTheRedrawsAlongT) {
    for (int type = kLagrange; type <= kPiecewiseBezier; ++type) {
        auto s = testing::MakeState(testing::kAnimationPoints, type);
        s->LomCiara = true;
        s->Riad = true;
        for (const CurveKind& kind : Curves()) {
            SetCompared(s->Views, kind.number, true);
        }
        s->Views.basis = true;
        auto plain = std::make_unique<EditorState>(*s);
        RasterCanvas canvas;
        Refres(*plain, canvas);
        const int pieces = plain->SegmentCount;

        const Animation animation = MakeAnimation(*s, 12);
        EXPECT_FALSE(animation.failure) << *animation.failure;
        const testing::GifAnimation gif = ReadGif(animation.gif);
        ASSERT_EQ(gif.frames.size(), 12u) << FindCurve(type)->name;
        ASSERT_EQ(gif.frames.front().size(), QSize(kDrawingWidth + kPanelWidth, kDrawingHeight));
        for (int k = 0; k < 12; ++k) {
            const int hundredths = static_cast<int>(std::lround(100.0 * k * pieces / 11));
            ASSERT_EQ(gif.frames[static_cast<std::size_t>(k)], pictureAt(*s, hundredths))
                << FindCurve(type)->name << " frame " << k;
        }
        EXPECT_EQ(gif.delays.front(), kFrameDelay);
        EXPECT_EQ(gif.delays.back(), kLastFrameDelay);
    }
}

// Without a curve t runs over one piece, as the window's slider does; a construction that fails
// gives the picture of the failed redraw in every frame, and says why.
TEST(MakeAnimation, WithoutACurveOrWithAFailingOne) {
    auto none = testing::MakeState(testing::kAnimationPoints, kNoCurve);
    none->Riad = true;
    const Animation plain = MakeAnimation(*none, 3);
    EXPECT_FALSE(plain.failure);
    const testing::GifAnimation frames = ReadGif(plain.gif);
    ASSERT_EQ(frames.frames.size(), 3u);
    EXPECT_EQ(frames.frames[2], pictureAt(*none, 100));

    auto failing = testing::MakeState(testing::kAnimationPoints, kCardinal);
    failing->E1 = "abc";
    const Animation failed = MakeAnimation(*failing, 3);
    EXPECT_EQ(failed.failure, std::string(kInvalidConversion));
    const testing::GifAnimation white = ReadGif(failed.gif);
    ASSERT_EQ(white.frames.size(), 3u);
    for (const QImage& frame : white.frames) {
        EXPECT_EQ(frame, pictureAt(*failing, 0));
    }
}

// Another reader composes the frames as this one does: gifsicle, which writes them again, each
// on its own, with their delays.
TEST(MakeAnimation, GifsicleShowsTheSameFrames) {
    const QString gifsicle = QStandardPaths::findExecutable("gifsicle");
    if (gifsicle.isEmpty()) {
        GTEST_SKIP() << "gifsicle is not installed";
    }
    auto s = testing::MakeState(testing::kAnimationPoints, kBSpline);
    s->LomCiara = true;
    s->Riad = true;
    SetCompared(s->Views, kBezier, true);
    s->Views.basis = true;
    const Animation animation = MakeAnimation(*s, 20, 7);
    QTemporaryDir dir;
    QFile written(dir.filePath("small.gif"));
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write(animation.gif);
    written.close();
    const QString whole = dir.filePath("whole.gif");
    const testing::RenderRun run =
        testing::RunInCLocale(gifsicle, {"--unoptimize", written.fileName(), "-o", whole});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    QFile unoptimized(whole);
    ASSERT_TRUE(unoptimized.open(QIODevice::ReadOnly));
    const testing::GifAnimation ours = ReadGif(animation.gif);
    const testing::GifAnimation theirs = ReadGif(unoptimized.readAll());
    ASSERT_EQ(theirs.error, "");
    ASSERT_EQ(theirs.frames.size(), 20u);
    for (std::size_t k = 0; k < 20; ++k) {
        ASSERT_EQ(theirs.frames[k], ours.frames[k]) << "frame " << k;
    }
    std::vector<int> delays(19, 7);
    delays.push_back(kLastFrameDelay);
    EXPECT_EQ(ours.delays, delays);
    EXPECT_EQ(theirs.delays, delays);
}

}  // namespace
}  // namespace telvor
