/*
 * Builds an editor state from a point set, in order: first-seen state, point set, views, the
 * locale's decimal separator.
 */
#include "files/scene_state.h"

#include <clocale>

namespace telvor {

std::unique_ptr<EditorState> SceneState(const PointSet& scene, const ViewSettings& views) {
    std::unique_ptr<EditorState> s = FirstSeenState();
    TakePointSet(*s, scene);
    s->Views = views;
    s->DecimalSeparator = std::localeconv()->decimal_point;
    return s;
}

}  // namespace telvor
