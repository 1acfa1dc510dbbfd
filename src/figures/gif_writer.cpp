#include "figures/gif_writer.h"

#include <gif_lib.h>

#include <QCoreApplication>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "figures/gif_rectangle.h"
#include "state/errors.h"

namespace telvor {
namespace {

// giflib's own words for its error, which it has for the codes it knows.
TelvorError gifError(int code) {
    const char* text = GifErrorString(code);
    return TelvorError(ErrorCode::CannotWriteAnimation,
                       text != nullptr ? text : "GIF error " + std::to_string(code));
}

void check(GifFileType* gif, int result) {
    if (result != GIF_OK) {
        throw gifError(gif->Error);
    }
}

struct ColourMapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// A GIF colour table holds a power of two of entries, at least two, the transparent index among
// them; the rest stay black.
std::unique_ptr<ColorMapObject, ColourMapDeleter> colourMap(const IndexedRectangle& pixels) {
    const int used = static_cast<int>(pixels.colours.size()) + (pixels.transparent >= 0 ? 1 : 0);
    int entries = 2;
    while (entries < used) {
        entries *= 2;
    }
    std::vector<GifColorType> table(static_cast<std::size_t>(entries), GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < pixels.colours.size(); ++i) {
        table[i] = {static_cast<GifByteType>(qRed(pixels.colours[i])),
                    static_cast<GifByteType>(qGreen(pixels.colours[i])),
                    static_cast<GifByteType>(qBlue(pixels.colours[i]))};
    }
    return std::unique_ptr<ColorMapObject, ColourMapDeleter>(
        GifMakeMapObject(entries, table.data()));
}

// The rectangle's image descriptor, colour table and compressed rows.
void putImage(GifFileType* gif, IndexedRectangle& pixels) {
    const QRect& r = pixels.rect;
    const auto map = colourMap(pixels);
    check(gif, EGifPutImageDesc(gif, r.x(), r.y(), r.width(), r.height(), false, map.get()));
    // giflib masks each row to the table's bits, in place: the indices fit it already.
    GifByteType* line = pixels.indices.data();
    for (int y = 0; y < r.height(); ++y, line += r.width()) {
        check(gif, EGifPutLine(gif, line, r.width()));
    }
}

int countBytes(GifFileType* gif, const GifByteType*, int length) {
    *static_cast<std::size_t*>(gif->UserData) += static_cast<std::size_t>(length);
    return length;
}

// How many bytes the rectangle takes in the file, found by compressing it on the side.
std::size_t storedSize(IndexedRectangle pixels) {
    std::size_t bytes = 0;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, countBytes, &error);
    if (gif == nullptr) {
        throw gifError(error);
    }
    try {
        check(gif, EGifPutScreenDesc(gif, pixels.rect.right() + 1, pixels.rect.bottom() + 1, 8, 0,
                                     nullptr));
        putImage(gif, pixels);
    } catch (const TelvorError&) {
        EGifCloseFile(gif, nullptr);
        throw;
    }
    if (EGifCloseFile(gif, &error) != GIF_OK) {
        throw gifError(error);
    }
    return bytes;
}

TelvorError tooManyColours(int number) {
    return TelvorError(ErrorCode::CannotWriteAnimation,
                       QCoreApplication::translate("GifWriter",
                                                   "Frame %1 of the animation has more than %2 "
                                                   "colours, more than a GIF frame can hold")
                           .arg(number)
                           .arg(kMostGifColours)
                           .toStdString());
}

// The smaller of the frame's changes stored opaque and stored with the unchanged pixels
// transparent, of those that fit a colour table.
IndexedRectangle changes(const QImage& frame, const QImage& shown, int number) {
    QRect rect = ChangedRectangle(shown, frame);
    if (rect.isEmpty()) {
        // A frame must hold a pixel: the one at the corner, as it is.
        rect = QRect(0, 0, 1, 1);
    }
    std::optional<IndexedRectangle> opaque = OpaqueRectangle(frame, rect);
    std::optional<IndexedRectangle> transparent = TransparentRectangle(frame, shown, rect);
    if (opaque && transparent) {
        return storedSize(*transparent) < storedSize(*opaque) ? *transparent : *opaque;
    }
    if (!opaque && !transparent) {
        throw tooManyColours(number);
    }
    return opaque ? *opaque : *transparent;
}

// The frame as RGB32 whose unused byte is set in every pixel, so that pixels compare by colour.
QImage opaqueColours(const QImage& frame) {
    QImage picture = frame.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            pixels[x] |= 0xFF000000u;
        }
    }
    return picture;
}

}  // namespace

void GifWriter::Closer::operator()(GifFileType* gif) const {
    EGifCloseFile(gif, nullptr);
}

GifWriter::GifWriter(QSize size) : size_(size) {
    int error = 0;
    gif_.reset(EGifOpen(this, &GifWriter::collect, &error));
    if (!gif_) {
        throw gifError(error);
    }
    GifFileType* gif = gif_.get();
    EGifSetGifVersion(gif, true);
    check(gif, EGifPutScreenDesc(gif, size.width(), size.height(), 8, 0, nullptr));
    // Netscape's application extension: played again and again, for ever (a loop count of 0).
    static const GifByteType kApplication[] = "NETSCAPE2.0";
    static const GifByteType kLoopForever[] = {1, 0, 0};
    check(gif, EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE));
    check(gif, EGifPutExtensionBlock(gif, 11, kApplication));
    check(gif, EGifPutExtensionBlock(gif, 3, kLoopForever));
    check(gif, EGifPutExtensionTrailer(gif));
}

int GifWriter::collect(GifFileType* gif, const unsigned char* bytes, int length) {
    auto* writer = static_cast<GifWriter*>(gif->UserData);
    writer->contents_.append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

void GifWriter::addFrame(const QImage& frame, int delay) {
    if (frame.size() != size_) {
        throw std::invalid_argument("a GIF frame of another size than the screen");
    }
    QImage picture = opaqueColours(frame);
    ++frames_;
    std::optional<IndexedRectangle> pixels =
        frames_ == 1 ? OpaqueRectangle(picture, picture.rect()) : changes(picture, shown_, frames_);
    if (!pixels) {
        throw tooManyColours(frames_);
    }
    GraphicsControlBlock control{};
    // Each frame is drawn over the one before, which stays where it leaves it unchanged.
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = delay;
    control.TransparentColor =
        pixels->transparent >= 0 ? pixels->transparent : NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const auto length = static_cast<int>(EGifGCBToExtension(&control, extension));
    check(gif_.get(), EGifPutExtension(gif_.get(), GRAPHICS_EXT_FUNC_CODE, length, extension));
    putImage(gif_.get(), *pixels);
    shown_ = std::move(picture);
}

QByteArray GifWriter::finish() {
    int error = 0;
    if (EGifCloseFile(gif_.release(), &error) != GIF_OK) {
        throw gifError(error);
    }
    return contents_;
}

}  // namespace telvor
