#pragma once

#include <cstdint>
#include <vector>

namespace telvor {

// Which pixels of a box the inscribed ellipse covers: those whose centres lie inside it; those
// with a neighbour outside form the rim. The cells depend on the box's size alone, so a mask
// made once serves every box of that size.
class EllipseMask {
  public:
    enum Cell : std::uint8_t { kOutside, kInterior, kRim };

    // Boxes up to this many pixels are kept as a mask; larger ones are classified pixel by pixel.
    static constexpr std::int64_t kMaxMaskPixels = 64 * 64;

    // Cell (column, row) of a width x height box, counted from its top-left pixel.
    static Cell Classify(std::int64_t width, std::int64_t height, std::int64_t column,
                         std::int64_t row);

    // The mask of a width x height box (at most kMaxMaskPixels), made anew only when the size
    // changes.
    const std::vector<Cell>& cellsFor(int width, int height);

  private:
    int width_ = -1;
    int height_ = -1;
    std::vector<Cell> cells_;
};

}  // namespace telvor
