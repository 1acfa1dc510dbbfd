#pragma once

#include <memory>

#include "files/point_set.h"
#include "state/editor_state.h"
#include "state/view_settings.h"

namespace telvor {

// The editor state of a point set as the window holds it once the set is opened with these views
// on: after Reset, the points, the curve, the field texts and the two boxes. The fields are read
// in the number format of the current C locale, as the window reads them in the user's.
std::unique_ptr<EditorState> SceneState(const PointSet& scene, const ViewSettings& views = {});

}  // namespace telvor
