/*
 * Sorts the pixels of a box into outside, interior and rim of its inscribed ellipse by testing
 * pixel centres. Small boxes get a table that is reused while the size stays the same.
 */
#include "raster/ellipse_mask.h"

namespace telvor {
namespace {

// Whether the centre of pixel (column, row) of the box lies inside the inscribed ellipse. All
// values are halves of integers below 2^34, exact in a double.
bool centreInside(std::int64_t width, std::int64_t height, std::int64_t column, std::int64_t row) {
    // In a 4 x 4 box both radii are 2. Pixel (0, 0) has u = v = -0.75, sum 1.125, outside; pixel
    // (1, 0) has 0.0625 + 0.5625 = 0.625, inside.
    const double rx = static_cast<double>(width) / 2;
    const double ry = static_cast<double>(height) / 2;
    const double u = (static_cast<double>(column) + 0.5 - rx) / rx;
    const double v = (static_cast<double>(row) + 0.5 - ry) / ry;
    return u * u + v * v <= 1.0;
}

}  // namespace

EllipseMask::Cell EllipseMask::Classify(std::int64_t width, std::int64_t height,
                                        std::int64_t column, std::int64_t row) {
    if (!centreInside(width, height, column, row)) {
        return kOutside;
    }
    // Neighbours may lie off the box: column -1 gives u below -1, hence outside, so covered pixels
    // on the box's edge are rim.
    const bool rim = !centreInside(width, height, column - 1, row) ||
                     !centreInside(width, height, column + 1, row) ||
                     !centreInside(width, height, column, row - 1) ||
                     !centreInside(width, height, column, row + 1);
    return rim ? kRim : kInterior;
}

const std::vector<EllipseMask::Cell>& EllipseMask::cellsFor(int width, int height) {
    // The returned reference shows the latest size asked for: a call with another size overwrites
    // the cells.
    if (width != width_ || height != height_) {
        cells_.resize(static_cast<std::size_t>(width) * height);
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                cells_[static_cast<std::size_t>(row) * width + column] =
                    Classify(width, height, column, row);
            }
        }
        width_ = width;
        height_ = height;
    }
    return cells_;
}

}  // namespace telvor
