#pragma once

#include "state/editor_state.h"

namespace telvor {

// Row t of a function graph lies at x = MinX + ((MaxX - MinX) * t) / 100: the integer product,
// then division and sum in extended, rounded to double.
inline double Abscissa(const EditorState& s, int t) {
    const int span = (s.MaxX - s.MinX) * t;
    return static_cast<double>(static_cast<Extended>(s.MinX) +
                               static_cast<Extended>(span) / 100.0L);
}

}  // namespace telvor
