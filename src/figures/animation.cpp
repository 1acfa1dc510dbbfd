#include "figures/animation.h"

#include <algorithm>
#include <memory>

#include "figures/gif_writer.h"
#include "figures/raster_figure.h"
#include "files/safe_writing.h"
#include "render/teaching/construction_drawing.h"

namespace telvor {

int AnimationHundredths(int k, int pieces, int frames) {
    // In whole numbers: 100 k P / (N - 1), rounded a half up.
    const long long numerator = static_cast<long long>(kLastRow) * k * pieces;
    const long long denominator = frames - 1;
    return static_cast<int>((2 * numerator + denominator) / (2 * denominator));
}

int FrameDelayAtSpeed(int stepsPerSecond) {
    constexpr int kShortestShownDelay = 2;
    return std::max(kShortestShownDelay, (200 + stepsPerSecond) / (2 * stepsPerSecond));
}

Animation MakeAnimation(const EditorState& s, int frames, int delay, const Translate& words) {
    const bool withPanel = HasPanel(s.Views);
    GifWriter gif(FigureSize(withPanel));
    RasterFigure figure(FigureFormat::Png, withPanel);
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
            DrawFigure(*scene, figure, words);
        } catch (const TelvorError& error) {
            if (!animation.failure) {
                animation.failure = error.what();
            }
        }
        // The first frame is at t = 0 whatever the curve; its redraw tells the curve's pieces.
        if (k == 0 && HasCurve(*scene)) {
            pieces = scene->SegmentCount;
        }
        gif.addFrame(figure.image(), k + 1 < frames ? delay : std::max(delay, kLastFrameDelay));
    }
    animation.gif = gif.finish();
    return animation;
}

void ExportAnimation(const EditorState& s, int frames, int delay, const FileName& name,
                     const Translate& words) {
    WriteFileSafely(name, MakeAnimation(s, frames, delay, words).gif);
}

}  // namespace telvor
