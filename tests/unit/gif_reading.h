#pragma once

#include <gif_lib.h>

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstring>
#include <optional>
#include <vector>

namespace telvor::testing {

// What a test reads of an animated GIF through giflib's own reader: each frame's pixels and
// delay, and the loop count of Netscape's application extension.
struct GifAnimation {
    QString error;  // empty when giflib read the file
    QSize screen;
    std::vector<QImage> frames;
    std::vector<int> delays;      // hundredths of a second
    std::vector<int> tableSizes;  // of the local colour tables
    std::optional<int> loops;     // 0: for ever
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
    for (int k = 0; k < gif->ImageCount; ++k) {
        const SavedImage& saved = gif->SavedImages[k];
        const GifImageDesc& desc = saved.ImageDesc;
        const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
        QImage frame(desc.Width, desc.Height, QImage::Format_RGB32);
        for (int y = 0; y < desc.Height; ++y) {
            for (int x = 0; x < desc.Width; ++x) {
                const GifColorType c = map->Colors[saved.RasterBits[y * desc.Width + x]];
                frame.setPixel(x, y, qRgb(c.Red, c.Green, c.Blue));
            }
        }
        animation.frames.push_back(frame);
        animation.tableSizes.push_back(desc.ColorMap ? desc.ColorMap->ColorCount : 0);
        GraphicsControlBlock control{};
        animation.delays.push_back(
            DGifSavedExtensionToGCB(gif, k, &control) == GIF_OK ? control.DelayTime : -1);
        if (!animation.loops) {
            animation.loops = detail::netscapeLoops(saved);
        }
    }
    DGifCloseFile(gif, nullptr);
    return animation;
}

}  // namespace telvor::testing
