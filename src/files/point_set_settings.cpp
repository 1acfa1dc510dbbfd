// A point set and the form's settings, each as the other holds them.
#include "files/point_set.h"

namespace telvor {

PointSet PointSetOf(std::vector<TPoint> points, const FormSettings& settings) {
    PointSet set;
    set.points = std::move(points);
    set.curveType = settings.CurveType;
    set.e1 = settings.E1;
    set.e2 = settings.E2;
    set.e3 = settings.E3;
    set.polygon = settings.LomCiara;
    set.markers = settings.Riad;
    return set;
}

// Works on its own copy of the settings, so fields a point set does not hold come back as they
// were passed in.
FormSettings WithPointSet(FormSettings settings, const PointSet& set) {
    settings.CurveType = set.curveType;
    // The set's one curve number goes into both fields, so they agree afterwards.
    settings.DownButton = set.curveType;
    settings.LomCiara = set.polygon;
    settings.Riad = set.markers;
    settings.E1 = set.e1;
    settings.E2 = set.e2;
    settings.E3 = set.e3;
    return settings;
}

void TakePointSet(EditorState& s, const PointSet& set) {
    ReplacePoints(s, set.points);
    // Laid over the reset settings, so nothing from the settings s had before is handed on.
    TakeSettings(s, WithPointSet(ResetSettings(), set));
}

}  // namespace telvor
