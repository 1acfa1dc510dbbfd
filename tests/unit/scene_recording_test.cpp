// The recording of the drawing area's scene changes nothing of the bitmap it draws through, and
// holds the whole scene: played again on a bitmap of its own it gives the same pixels.
#include <gtest/gtest.h>

#include <random>

#include "constructions/catalog.h"
#include "figures/scene_recording.h"
#include "raster/raster_canvas.h"
#include "render/refres.h"
#include "state/errors.h"
#include "test_support.h"

namespace telvor {
namespace {

void redraw(EditorState& s, Canvas& canvas) {
    try {
        Refres(s, canvas);
    } catch (const TelvorError&) {
    }
}

// Every curve with its polygon, markers and every view, and a failing one (Lagrange over two
// points sharing x draws what it drew before the failure).
TEST(SceneRecording, ChangesNoPixelAndReplaysTheSamePicture) {
    std::mt19937 rng(4242);
    for (const CurveKind& kind : Curves()) {
        for (const bool recording : {false, true}) {
            auto s = testing::MakeState(testing::RandomPoints(rng, 9, false), kind.number);
            s->Riad = true;
            s->LomCiara = true;
            for (const CurveKind& other : Curves()) {
                SetCompared(s->Views, other.number, other.number != kind.number);
            }
            s->Views.construction = true;
            s->Views.hundredths = 130;
            auto copy = std::make_unique<EditorState>(*s);
            RasterCanvas alone;
            redraw(*s, alone);
            RasterCanvas through;
            SceneRecording scene(through);
            scene.setRecording(recording);
            redraw(*copy, scene);
            ASSERT_EQ(through.image(), alone.image()) << kind.name << " recording " << recording;
            ASSERT_EQ(scene.hasScene(), recording) << kind.name;
            if (recording) {
                RasterCanvas again;
                again.beginRedraw();
                scene.replay(again);
                ASSERT_EQ(again.image(), alone.image()) << kind.name;
            }
        }
    }
}

// A new redraw begins a new scene: what the one before drew is not played again.
TEST(SceneRecording, ARedrawBeginsANewScene) {
    auto s = testing::MakeState({{100, 100}, {300, 200}, {500, 120}}, kBezier);
    s->Riad = true;
    RasterCanvas bitmap;
    SceneRecording scene(bitmap);
    scene.setRecording(true);
    redraw(*s, scene);
    const std::uint64_t first = scene.version();
    ResetState(*s);
    ClearArea(*s, scene);
    EXPECT_NE(scene.version(), first);
    RasterCanvas again;
    again.beginRedraw();
    scene.replay(again);
    EXPECT_EQ(again.image(), bitmap.image());
    RasterCanvas white;
    ClearArea(*s, white);
    EXPECT_EQ(again.image(), white.image());
}

}  // namespace
}  // namespace telvor
