/*
 * Finds where two frames differ and turns a rectangle of a frame into indices with a colour table.
 * Pixels are compared as whole 32-bit values, so the unused byte counts as well and has to agree
 * in both images. The opaque and the transparent form share one routine, which gives up at the
 * first colour that no longer fits.
 */
#include "figures/gif_rectangle.h"

#include <cstring>
#include <unordered_map>

namespace telvor {
namespace {

const QRgb* row(const QImage& image, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

// Indexes `rect` of `frame`; with `shown`, its pixels that equal `shown` take the index after
// the colours of the others.
std::optional<IndexedRectangle> indexed(const QImage& frame, const QImage* shown, QRect rect) {
    IndexedRectangle result{rect, {}, {}, -1};
    result.indices.reserve(static_cast<std::size_t>(rect.width()) * rect.height());
    std::unordered_map<QRgb, unsigned char> known;
    // One of the 256 entries is held back for the transparent index, which is therefore at most
    // 255 and fits an unsigned char.
    const int most = shown != nullptr ? kMostGifColours - 1 : kMostGifColours;
    bool anyUnchanged = false;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const QRgb* pixels = row(frame, y);
        const QRgb* before = shown != nullptr ? row(*shown, y) : nullptr;
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (before != nullptr && pixels[x] == before[x]) {
                anyUnchanged = true;
                // Marked for now: the transparent index is known once every colour is.
                result.indices.push_back(0);
                continue;
            }
            auto found = known.find(pixels[x]);
            if (found == known.end()) {
                // Tested only for a colour not seen before: 256 colours pass in the opaque form,
                // the 257th ends the attempt.
                if (static_cast<int>(result.colours.size()) == most) {
                    return std::nullopt;
                }
                found = known.emplace(pixels[x], static_cast<unsigned char>(result.colours.size()))
                            .first;
                result.colours.push_back(pixels[x]);
            }
            result.indices.push_back(found->second);
        }
    }
    // With no unchanged pixel the transparent form would only repeat the opaque one, so it gives
    // none.
    if (!anyUnchanged) {
        return shown != nullptr ? std::nullopt : std::optional(result);
    }
    // Three colours take the indices 0 to 2 and the transparent one is 3. The zeros pushed above
    // would otherwise read as the first colour.
    result.transparent = static_cast<int>(result.colours.size());
    std::size_t i = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const QRgb* pixels = row(frame, y);
        const QRgb* before = row(*shown, y);
        for (int x = rect.left(); x <= rect.right(); ++x, ++i) {
            if (pixels[x] == before[x]) {
                result.indices[i] = static_cast<unsigned char>(result.transparent);
            }
        }
    }
    return result;
}

}  // namespace

QRect ChangedRectangle(const QImage& shown, const QImage& frame) {
    const int width = frame.width();
    const auto rowBytes = static_cast<std::size_t>(width) * sizeof(QRgb);
    int top = 0;
    while (top < frame.height() && std::memcmp(row(shown, top), row(frame, top), rowBytes) == 0) {
        ++top;
    }
    if (top == frame.height()) {
        return {};
    }
    int bottom = frame.height() - 1;
    // Needs no lower bound: row `top` is known to differ and stops the loop at the latest.
    while (std::memcmp(row(shown, bottom), row(frame, bottom), rowBytes) == 0) {
        --bottom;
    }
    // Both start outside the image, so the first differing row sets them. Later rows search only
    // the columns outside the span found so far: after differences at 4 and 9, a row that differs
    // only at 6 changes neither.
    int left = width;
    int right = -1;
    for (int y = top; y <= bottom; ++y) {
        const QRgb* a = row(shown, y);
        const QRgb* b = row(frame, y);
        for (int x = 0; x < left; ++x) {
            if (a[x] != b[x]) {
                left = x;
                break;
            }
        }
        for (int x = width - 1; x > right; --x) {
            if (a[x] != b[x]) {
                right = x;
                break;
            }
        }
    }
    // The two corners both belong to the rectangle: columns 4 to 9 give a width of 6.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

std::optional<IndexedRectangle> OpaqueRectangle(const QImage& frame, QRect rect) {
    return indexed(frame, nullptr, rect);
}

std::optional<IndexedRectangle> TransparentRectangle(const QImage& frame, const QImage& shown,
                                                     QRect rect) {
    return indexed(frame, &shown, rect);
}

}  // namespace telvor
