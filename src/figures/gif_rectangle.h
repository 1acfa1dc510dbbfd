#pragma once

#include <QImage>
#include <QRect>
#include <optional>
#include <vector>

namespace telvor {

// The pixels of a rectangle of a frame as indices into a colour table of their own: the colours
// in the order they first appear, then the transparent index when unchanged pixels are left out.
struct IndexedRectangle {
    QRect rect;
    std::vector<QRgb> colours;
    std::vector<unsigned char> indices;  // row by row
    int transparent = -1;                // the index of the unchanged pixels, or -1 for none
};

inline constexpr int kMostGifColours = 256;

// The smallest rectangle that holds every pixel in which `frame` differs from `shown`; empty when
// they are the same. Both are RGB32 images of one size.
QRect ChangedRectangle(const QImage& shown, const QImage& frame);

// `rect` of the RGB32 `frame`, every pixel in its own colour; none when they are more than 256.
std::optional<IndexedRectangle> OpaqueRectangle(const QImage& frame, QRect rect);

// The same with the pixels that equal those of `shown` transparent, so that a reader keeps what
// it shows there; none when the other pixels have more than 255 colours.
std::optional<IndexedRectangle> TransparentRectangle(const QImage& frame, const QImage& shown,
                                                     QRect rect);

}  // namespace telvor
