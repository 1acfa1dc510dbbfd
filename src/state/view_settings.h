#pragma once

#include <cstdint>

namespace telvor {

// The teaching views that the window's tool window turns on. With all of them off the redraw
// draws exactly the plain picture.
struct ViewSettings {
    // The constructions drawn beside the current one: bit CurveType - 1 for each.
    std::uint8_t compared = 0;
    // How the point at t arises in the current construction.
    bool construction = false;
    // t in hundredths along the curve, one unit per piece: hundredths / 100 is the piece (the
    // column of the sample table) and the rest its row; beyond the last piece, its end.
    int hundredths = 0;
    // The blending functions of the current construction, plotted in a corner of the area.
    bool basis = false;
};

inline bool AnyViewOn(const ViewSettings& views) {
    return views.compared != 0 || views.construction || views.basis;
}

inline bool IsCompared(const ViewSettings& views, int curveType) {
    return curveType >= 1 && curveType <= 8 && (views.compared >> (curveType - 1) & 1) != 0;
}

inline void SetCompared(ViewSettings& views, int curveType, bool on) {
    const auto bit = static_cast<std::uint8_t>(1u << (curveType - 1));
    views.compared = static_cast<std::uint8_t>(on ? views.compared | bit : views.compared & ~bit);
}

}  // namespace telvor
