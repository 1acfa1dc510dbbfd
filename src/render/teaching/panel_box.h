#pragma once

namespace telvor {

// A box of pixels on a canvas, in which a part of the panel draws itself.
struct PanelBox {
    int left;
    int top;
    int width;
    int height;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
};

}  // namespace telvor
