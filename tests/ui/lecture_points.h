#pragma once

#include "constructions/catalog.h"
#include "files/point_set.h"

namespace telvor::test {

// A point set as a lecture keeps it in a file: four points with the beta spline, and the first
// two parameters and both boxes unlike Reset's, so that what opening it sets shows.
inline const PointSet kLecture{
    {{100, 300}, {300, 100}, {500, 250}, {600, 60}}, kBetaSpline, "2", "1", "3", true, false};

}  // namespace telvor::test
