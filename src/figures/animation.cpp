#include "figures/animation.h"

#include <memory>

#include "figures/gif_writer.h"
#include "files/safe_writing.h"
#include "raster/raster_canvas.h"
#include "render/refres.h"
#include "render/teaching/construction_drawing.h"

namespace telvor {

int AnimationHundredths(int k, int pieces, int frames) {
    // In whole numbers: 100 k P / (N - 1), rounded a half up.
    const long long numerator = 100LL * k * pieces;
    const long long denominator = frames - 1;
    return static_cast<int>((2 * numerator + denominator) / (2 * denominator));
}

Animation MakeAnimation(const EditorState& s, int frames) {
    GifWriter gif(QSize(kDrawingWidth, kDrawingHeight));
    RasterCanvas canvas;
    // The redraw writes the state's working values; each frame starts from the state as given,
    // as a picture of its own would.
    auto scene = std::make_unique<EditorState>();
    Animation animation;
    int pieces = 1;
    for (int k = 0; k < frames; ++k) {
        *scene = s;
        scene->Views.construction = true;
        scene->Views.hundredths = AnimationHundredths(k, pieces, frames);
        try {
            Refres(*scene, canvas);
        } catch (const TelvorError& error) {
            if (!animation.failure) {
                animation.failure = error.what();
            }
        }
        // The first frame is at t = 0 whatever the curve; its redraw tells the curve's pieces.
        if (k == 0 && HasCurve(*scene)) {
            pieces = scene->SegmentCount;
        }
        gif.addFrame(canvas.image(), k + 1 < frames ? kFrameDelay : kLastFrameDelay);
    }
    animation.gif = gif.finish();
    return animation;
}

void ExportAnimation(const EditorState& s, int frames, const FileName& name) {
    WriteFileSafely(name, MakeAnimation(s, frames).gif);
}

}  // namespace telvor
