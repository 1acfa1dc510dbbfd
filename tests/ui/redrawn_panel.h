#pragma once

#include <memory>

#include "render/recording_canvas.h"
#include "render/refres.h"
#include "render/teaching/teaching_panel.h"
#include "state/editor_state.h"
#include "state/errors.h"

// What the redraw of the window's state makes for beside the picture; a failed redraw's panel
// says why.
inline telvor::TeachingPanel panelOf(const telvor::EditorState& state) {
    auto s = std::make_unique<telvor::EditorState>(state);
    telvor::RecordingCanvas canvas;
    telvor::TeachingPanel panel;
    try {
        telvor::Refres(*s, canvas, {}, &panel);
    } catch (const telvor::TelvorError&) {
    }
    return panel;
}
