#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "state/editor_state.h"

namespace telvor::bench {

// One redraw to time: the editor state as the window would hold it after Reset, with points
// placed, a curve type chosen and the polygon and markers switched on.
struct Scene {
    std::string name;  // the benchmark's name, Redraw/<curve>[/<variant>] or Views/...
    int curveType = 0;
    std::vector<TPoint> points;
    std::string e3 = kResetE3;
    ViewSettings views{};  // the teaching views, all off for the plain redraw
    // A point being dragged: its index, and where its drag began.
    std::optional<MovedPoint> dragged{};

    std::unique_ptr<EditorState> makeState() const;
};

// The cases timed by telvor-bench: every curve of the catalog with 41 points over the area, then
// the heavy ones (high B-spline degrees, curves that leave the area far), then the teaching
// views, ending with every view on at once, and the analysis views during a drag.
std::vector<Scene> RedrawScenes();

}  // namespace telvor::bench
