#pragma once

#include <QByteArray>
#include <QImage>
#include <functional>
#include <optional>
#include <string>

#include "files/file_name.h"
#include "render/teaching/words.h"
#include "state/editor_state.h"
#include "state/sample_table.h"

namespace telvor {

inline constexpr int kDefaultAnimationFrames = 60;
// One frame for every hundredth of t of the longest curve; more could only repeat frames.
inline constexpr int kMostAnimationFrames = kLastRow * kSampleColumns + 1;

// How long a frame shows, in hundredths of a second: twenty frames a second by default, and the
// finished construction at least a second before it starts again. The delay of a GIF frame is a
// 16-bit number.
inline constexpr int kFrameDelay = 5;
inline constexpr int kLastFrameDelay = 100;
inline constexpr int kLongestFrameDelay = 65535;

// The frame delay at which the animation shows a frame for as long as the tool window's player
// shows a step at `stepsPerSecond` (1 to 100): 100 / steps hundredths, rounded a half up, and at
// least 2, since readers show a frame of 0 or 1 hundredth for a tenth of a second.
int FrameDelayAtSpeed(int stepsPerSecond);

// t of frame k of `frames` (at least 2) along a curve of `pieces` pieces, in hundredths:
// k * pieces / (frames - 1) rounded to the nearest hundredth, a half up. The first frame is at
// the start of the curve, the last at its end.
int AnimationHundredths(int k, int pieces, int frames);

// Draws the frames of the animation of `s` (see MakeAnimation) one after another and hands each
// to `take`; returns the first failing redraw's message.
std::optional<std::string> DrawAnimationFrames(
    const EditorState& s, int frames, const Translate& words,
    const std::function<void(int k, const QImage& frame)>& take);

// The construction of `s` played along t as an animated GIF: frame k is the figure of the
// redraw of `s` with the construction at t_k over the pieces of its curve (one piece when it
// has no curve), and the other views as `s` has them, with the panel beside the picture when
// they put anything there. Each frame shows for `delay` hundredths of a second (1 to
// kLongestFrameDelay), the last one for at least kLastFrameDelay. A redraw that fails leaves its
// frame as the figure of a failed redraw; the first such failure's message comes with the file.
struct Animation {
    QByteArray gif;
    std::optional<std::string> failure;
};
Animation MakeAnimation(const EditorState& s, int frames, int delay = kFrameDelay,
                        const Translate& words = SourceText);

// Makes the animation of `s`, as the window's last redraw left it, and writes it through
// WriteFileSafely. A frame that fails shows what the redraw drew, as the picture did.
void ExportAnimation(const EditorState& s, int frames, int delay, const FileName& name,
                     const Translate& words = SourceText);

}  // namespace telvor
