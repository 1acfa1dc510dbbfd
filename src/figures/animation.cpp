#include "figures/animation.h"

#include <algorithm>
#include <memory>

#include "figures/gif_writer.h"
#include "figures/raster_figure.h"
#include "files/safe_writing.h"
#include "render/has_curve.h"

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

std::optional<std::string> DrawAnimationFrames(
    const EditorState& s, int frames, const Translate& words,
    const std::function<void(int k, const QImage& frame)>& take) {
    RasterFigure figure(FigureFormat::Png, HasPanel(s.Views));
    // The redraw writes the state's working values; each frame starts from the state as given,
    // as a picture of its own would.
    auto scene = std::make_unique<EditorState>();
    std::optional<std::string> failure;
    int pieces = 1;
    for (int k = 0; k < frames; ++k) {
        *scene = s;
        scene->Views.construction = true;
        scene->Views.hundredths = AnimationHundredths(k, pieces, frames);
        try {
            DrawFigure(*scene, figure, words);
        } catch (const TelvorError& error) {
            if (!failure) {
                failure = error.what();
            }
        }
        // The first frame is at t = 0 whatever the curve; its redraw tells the curve's pieces.
        if (k == 0 && HasCurve(*scene)) {
            pieces = scene->SegmentCount;
        }
        take(k, figure.image());
    }
    return failure;
}

Animation MakeAnimation(const EditorState& s, int frames, int delay, const Translate& words) {
    GifWriter gif(FigureSize(HasPanel(s.Views)));
    Animation animation;
    animation.failure = DrawAnimationFrames(s, frames, words, [&](int k, const QImage& frame) {
        gif.addFrame(frame, k + 1 < frames ? delay : std::max(delay, kLastFrameDelay));
    });
    animation.gif = gif.finish();
    return animation;
}

void ExportAnimation(const EditorState& s, int frames, int delay, const FileName& name,
                     const Translate& words) {
    WriteFileSafely(name, MakeAnimation(s, frames, delay, words).gif);
}

}  // namespace telvor
