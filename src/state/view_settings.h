#pragma once

#include <set>

namespace telvor {

// The teaching views that the window's tool window turns on. With all of them off the redraw
// draws exactly the plain picture.
struct ViewSettings {
    // The constructions drawn beside the current one, by their CurveType.
    std::set<int> compared;
    // How the point at t arises in the current construction.
    bool construction = false;
    // t in hundredths along the curve, one unit per piece: hundredths / 100 is the piece (the
    // column of the sample table) and the rest its row; beyond the last piece, its end.
    int hundredths = 0;
    // The blending functions of the current construction, plotted in a corner of the area.
    bool basis = false;
};

inline bool AnyViewOn(const ViewSettings& views) {
    return !views.compared.empty() || views.construction || views.basis;
}

inline bool IsCompared(const ViewSettings& views, int curveType) {
    return views.compared.count(curveType) != 0;
}

inline void SetCompared(ViewSettings& views, int curveType, bool on) {
    if (on) {
        views.compared.insert(curveType);
    } else {
        views.compared.erase(curveType);
    }
}

}  // namespace telvor
