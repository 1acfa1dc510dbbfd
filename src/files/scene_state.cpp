#include "files/scene_state.h"

#include <clocale>

namespace telvor {

std::unique_ptr<EditorState> SceneState(const PointSet& scene, const ViewSettings& views) {
    auto s = std::make_unique<EditorState>();
    ResetState(*s);
    AppendPoints(*s, scene.points);
    s->CurveType = scene.curveType;
    s->E1 = scene.e1;
    s->E2 = scene.e2;
    s->E3 = scene.e3;
    s->LomCiara = scene.polygon;
    s->Riad = scene.markers;
    s->Views = views;
    s->DecimalSeparator = std::localeconv()->decimal_point;
    return s;
}

}  // namespace telvor
