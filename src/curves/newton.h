#pragma once

#include <array>

#include "state/editor_state.h"

namespace telvor {

// The interpolation polynomial of Points[0..LastIndex] in Newton's form, as y = p(x) across the
// width. Needs at least two points, no two sharing x.
void Newton(EditorState& s);

// The polynomial's coefficients a_0..a_LastIndex, each rounded to double: the diagonal of the
// divided differences, formed column by column in extended.
std::array<double, kMaxPoints> NewtonCoefficients(const EditorState& s);

}  // namespace telvor
