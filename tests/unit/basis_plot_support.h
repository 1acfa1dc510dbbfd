#pragma once

#include <gtest/gtest.h>

#include "render/recording_canvas.h"
#include "render/refres.h"
#include "render/teaching/teaching_panel.h"
#include "state/editor_state.h"
#include "state/errors.h"

namespace telvor::testing {

// The plot that the redraw of `s` makes with the blending functions on.
inline BasisPlot PlotOf(EditorState& s) {
    s.Views.basis = true;
    RecordingCanvas canvas;
    TeachingPanel panel;
    try {
        Refres(s, canvas, {}, &panel);
    } catch (const TelvorError&) {
    }
    EXPECT_TRUE(panel.plot.has_value());
    return panel.plot.value_or(BasisPlot{});
}

inline void SetFields(EditorState& s, const char* e1, const char* e2, const char* e3) {
    s.E1 = e1;
    s.E2 = e2;
    s.E3 = e3;
}

}  // namespace telvor::testing
