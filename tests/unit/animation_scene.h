#pragma once

#include <vector>

#include "state/point.h"

namespace telvor::testing {

// The control points of the animations that the tests make, in the window and by telvor-render.
inline const std::vector<TPoint> kAnimationPoints{{60, 380},  {150, 90},  {280, 330}, {380, 60},
                                                  {500, 300}, {600, 120}, {20, 20},   {630, 430}};

}  // namespace telvor::testing
