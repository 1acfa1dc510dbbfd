#include "figures/gif_writer.h"

#include <gif_lib.h>

#include <QCoreApplication>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "state/errors.h"

namespace telvor {
namespace {

constexpr int kMostColours = 256;

// A frame as indices into its colours, in the order they first appear.
struct IndexedFrame {
    std::vector<QRgb> colours;
    std::vector<GifByteType> indices;
};

IndexedFrame indexed(const QImage& frame, int number) {
    const QImage rgb = frame.convertToFormat(QImage::Format_RGB32);
    IndexedFrame result;
    result.indices.reserve(static_cast<std::size_t>(rgb.width()) * rgb.height());
    std::unordered_map<QRgb, GifByteType> known;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb colour = row[x] | 0xFF000000u;
            auto found = known.find(colour);
            if (found == known.end()) {
                if (result.colours.size() == kMostColours) {
                    throw TelvorError(ErrorCode::CannotWriteAnimation,
                                      QCoreApplication::translate(
                                          "GifWriter",
                                          "Frame %1 of the animation has more than %2 colours, "
                                          "more than a GIF frame can hold")
                                          .arg(number)
                                          .arg(kMostColours)
                                          .toStdString());
                }
                found =
                    known.emplace(colour, static_cast<GifByteType>(result.colours.size())).first;
                result.colours.push_back(colour);
            }
            result.indices.push_back(found->second);
        }
    }
    return result;
}

// giflib's own words for its error, which it has for the codes it knows.
TelvorError gifError(int code) {
    const char* text = GifErrorString(code);
    return TelvorError(ErrorCode::CannotWriteAnimation,
                       text != nullptr ? text : "GIF error " + std::to_string(code));
}

struct ColourMapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// A GIF colour table holds a power of two of entries, at least two; the rest stay black.
std::unique_ptr<ColorMapObject, ColourMapDeleter> colourMap(const std::vector<QRgb>& colours) {
    int entries = 2;
    while (entries < static_cast<int>(colours.size())) {
        entries *= 2;
    }
    std::vector<GifColorType> table(static_cast<std::size_t>(entries), GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < colours.size(); ++i) {
        table[i] = {static_cast<GifByteType>(qRed(colours[i])),
                    static_cast<GifByteType>(qGreen(colours[i])),
                    static_cast<GifByteType>(qBlue(colours[i]))};
    }
    return std::unique_ptr<ColorMapObject, ColourMapDeleter>(
        GifMakeMapObject(entries, table.data()));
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
    EGifSetGifVersion(gif_.get(), true);
    check(EGifPutScreenDesc(gif_.get(), size.width(), size.height(), 8, 0, nullptr));
    // Netscape's application extension: played again and again, for ever (a loop count of 0).
    static const GifByteType kApplication[] = "NETSCAPE2.0";
    static const GifByteType kLoopForever[] = {1, 0, 0};
    check(EGifPutExtensionLeader(gif_.get(), APPLICATION_EXT_FUNC_CODE));
    check(EGifPutExtensionBlock(gif_.get(), 11, kApplication));
    check(EGifPutExtensionBlock(gif_.get(), 3, kLoopForever));
    check(EGifPutExtensionTrailer(gif_.get()));
}

int GifWriter::collect(GifFileType* gif, const unsigned char* bytes, int length) {
    auto* writer = static_cast<GifWriter*>(gif->UserData);
    writer->contents_.append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

void GifWriter::check(int result) const {
    if (result != GIF_OK) {
        throw gifError(gif_->Error);
    }
}

void GifWriter::addFrame(const QImage& frame, int delay) {
    if (frame.size() != size_) {
        throw std::invalid_argument("a GIF frame of another size than the screen");
    }
    IndexedFrame pixels = indexed(frame, ++frames_);
    const auto map = colourMap(pixels.colours);
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = delay;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const auto length = static_cast<int>(EGifGCBToExtension(&control, extension));
    check(EGifPutExtension(gif_.get(), GRAPHICS_EXT_FUNC_CODE, length, extension));
    check(EGifPutImageDesc(gif_.get(), 0, 0, size_.width(), size_.height(), false, map.get()));
    // giflib masks each row to the table's bits, in place: the indices fit it already.
    GifByteType* row = pixels.indices.data();
    for (int y = 0; y < size_.height(); ++y, row += size_.width()) {
        check(EGifPutLine(gif_.get(), row, size_.width()));
    }
}

QByteArray GifWriter::finish() {
    int error = 0;
    if (EGifCloseFile(gif_.release(), &error) != GIF_OK) {
        throw gifError(error);
    }
    return contents_;
}

}  // namespace telvor
