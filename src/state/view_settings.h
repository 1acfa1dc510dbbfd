#pragma once

#include <optional>
#include <set>

namespace telvor {

// A control point put somewhere else: point `index` (numbered from 0, as its marker shows) at
// (x, y) in the area's pixels.
struct MovedPoint {
    int index = 0;
    int x = 0;
    int y = 0;
};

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

    // What tells the constructions apart. The curvature comb: at every sample a tooth along the
    // normal, as long as the signed curvature times a scale that makes the longest tooth about
    // 60 px, times combPercent / 100.
    bool comb = false;
    int combPercent = 100;
    // The continuity class at every joint of the current curve, marked at the joint and listed.
    bool joints = false;
    // The unit tangent and normal and the osculating circle at t (hundredths, as the construction
    // at t takes it), with the curvature and the radius in words.
    bool osculating = false;
    // The arc length of the current curve and of each of its pieces, in words.
    bool length = false;
    // The curve as it was before a drag, under the picture: while the window's point is dragged,
    // with it back where the drag began; or, given a moved point, with that point where it says.
    bool ghost = false;
    std::optional<MovedPoint> ghostFrom;
};

inline bool AnyAnalysisOn(const ViewSettings& views) {
    return views.comb || views.joints || views.osculating || views.length || views.ghost;
}

inline bool AnyViewOn(const ViewSettings& views) {
    return !views.compared.empty() || views.construction || views.basis || AnyAnalysisOn(views);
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
