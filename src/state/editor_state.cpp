/*
 * Sets up the editor state and replaces or extends its point list as a whole. LastIndex alone says
 * which slots are live, so emptying the list means setting it to -1, and old values stay in the
 * slots above it. A fresh state passes through ResetState, which ends by copying Reset's settings
 * with TakeSettings.
 */
#include "state/editor_state.h"

#include <stdexcept>

namespace telvor {

void ResetState(EditorState& s) {
    s.MinX = 0;
    s.MinY = 0;
    s.MaxX = kDrawingWidth;
    s.MaxY = kDrawingHeight;
    s.DragIndex = kNoDrag;
    s.LastIndex = -1;
    s.SegmentCount = 0;
    TakeSettings(s, ResetSettings());
}

void TakeSettings(EditorState& s, const FormSettings& settings) {
    s.CurveType = settings.CurveType;
    s.LomCiara = settings.LomCiara;
    s.Riad = settings.Riad;
    s.E1 = settings.E1;
    s.E2 = settings.E2;
    s.E3 = settings.E3;
}

std::unique_ptr<EditorState> FirstSeenState() {
    auto s = std::make_unique<EditorState>();
    ResetState(*s);
    return s;
}

bool TwoPointsShareX(const PointSlots& points, int lastIndex) {
    for (int i = 0; i <= lastIndex; ++i) {
        for (int j = i + 1; j <= lastIndex; ++j) {
            if (points[i].X == points[j].X) {
                return true;
            }
        }
    }
    return false;
}

void AppendPoints(EditorState& s, const std::vector<TPoint>& points) {
    // Checked before the first write, so a failing call changes nothing. With 39 points there is
    // room for 41 - 39 = 2; a third throws.
    if (points.size() > static_cast<std::size_t>(kMaxPoints - PointCount(s))) {
        throw std::length_error("more than 41 points");
    }
    for (const TPoint& p : points) {
        s.LastIndex += 1;
        s.Points[s.LastIndex] = p;
    }
}

std::vector<TPoint> ControlPoints(const EditorState& s) {
    std::vector<TPoint> points;
    for (int i = 0; i <= s.LastIndex; ++i) {
        points.push_back(s.Points[i]);
    }
    return points;
}

void ReplacePoints(EditorState& s, const std::vector<TPoint>& points) {
    // The size must be checked before the list is emptied: the check in AppendPoints would throw
    // only after the old points were gone.
    if (points.size() > static_cast<std::size_t>(kMaxPoints)) {
        throw std::length_error("more than 41 points");
    }
    s.LastIndex = -1;
    AppendPoints(s, points);
}

}  // namespace telvor
