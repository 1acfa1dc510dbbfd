#pragma once

#include <gif_lib.h>

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstring>
#include <optional>
#include <vector>

namespace telvor::testing {

// What a test reads of an animated GIF through giflib's own reader: each frame as a reader
// shows it, its stored rectangle drawn over the frame before (the frames of this program keep
// what lies under them), its delay, and the loop count of Netscape's application extension.
struct GifAnimation {
    QString error;  // empty when giflib read the file
    QSize screen;
    std::vector<QImage> frames;
    std::vector<QRect> stored;     // the rectangle each frame stores
    std::vector<int> delays;       // hundredths of a second
    std::vector<int> tableSizes;   // of the local colour tables
    std::vector<int> transparent;  // the transparent index, or -1 for none
    std::optional<int> loops;      // 0: for ever
};

namespace detail {

struct ReadPosition {
    const QByteArray* bytes;
    int offset = 0;
};

inline int readGif(GifFileType* gif, GifByteType* into, int length) {
    auto* at = static_cast<ReadPosition*>(gif->UserData);
    const int taken = std::min(length, static_cast<int>(at->bytes->size()) - at->offset);
    std::memcpy(into, at->bytes->constData() + at->offset, static_cast<std::size_t>(taken));
    at->offset += taken;
    return taken;
}

inline std::optional<int> netscapeLoops(const SavedImage& image) {
    for (int i = 0; i + 1 < image.ExtensionBlockCount; ++i) {
        const ExtensionBlock& block = image.ExtensionBlocks[i];
        const ExtensionBlock& next = image.ExtensionBlocks[i + 1];
        if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
            std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0 && next.ByteCount == 3 &&
            next.Bytes[0] == 1) {
            return next.Bytes[1] | next.Bytes[2] << 8;
        }
    }
    return std::nullopt;
}

}  // namespace detail

inline GifAnimation ReadGif(const QByteArray& bytes) {
    GifAnimation animation;
    detail::ReadPosition position{&bytes};
    int error = 0;
    GifFileType* gif = DGifOpen(&position, detail::readGif, &error);
    if (gif == nullptr) {
        animation.error = GifErrorString(error);
        return animation;
    }
    if (DGifSlurp(gif) != GIF_OK) {
        animation.error = GifErrorString(gif->Error);
        DGifCloseFile(gif, nullptr);
        return animation;
    }
    animation.screen = QSize(gif->SWidth, gif->SHeight);
    // Before the first frame a reader shows the background; black here, so that a first frame
    // that leaves pixels out shows it.
    QImage shown(animation.screen, QImage::Format_RGB32);
    shown.fill(Qt::black);
    for (int k = 0; k < gif->ImageCount; ++k) {
        const SavedImage& saved = gif->SavedImages[k];
        const GifImageDesc& desc = saved.ImageDesc;
        const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
        GraphicsControlBlock control{};
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        const bool hasControl = DGifSavedExtensionToGCB(gif, k, &control) == GIF_OK;
        if (control.DisposalMode != DISPOSAL_UNSPECIFIED &&
            control.DisposalMode != DISPOSE_DO_NOT) {
            animation.error = QString(
                                  "frame %1 asks for disposal %2, which this reader does not "
                                  "follow")
                                  .arg(k)
                                  .arg(control.DisposalMode);
        }
        for (int y = 0; y < desc.Height; ++y) {
            for (int x = 0; x < desc.Width; ++x) {
                const int index = saved.RasterBits[y * desc.Width + x];
                if (index != control.TransparentColor) {
                    const GifColorType c = map->Colors[index];
                    shown.setPixel(desc.Left + x, desc.Top + y, qRgb(c.Red, c.Green, c.Blue));
                }
            }
        }
        animation.frames.push_back(shown.copy());
        animation.stored.push_back(QRect(desc.Left, desc.Top, desc.Width, desc.Height));
        animation.tableSizes.push_back(desc.ColorMap ? desc.ColorMap->ColorCount : 0);
        animation.transparent.push_back(control.TransparentColor);
        animation.delays.push_back(hasControl ? control.DelayTime : -1);
        if (!animation.loops) {
            animation.loops = detail::netscapeLoops(saved);
        }
    }
    DGifCloseFile(gif, nullptr);
    return animation;
}

}  // namespace telvor::testing
