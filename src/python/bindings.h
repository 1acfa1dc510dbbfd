#pragma once

#include <pybind11/pybind11.h>

#include <vector>

#include "state/point.h"

namespace telvor::python {

// The parts of the module telvor, each added by its own file.
void AddPointSets(pybind11::module_& m);  // PointSet, read_points, write_points
void AddCurve(pybind11::module_& m);      // Curve
void AddPicture(pybind11::module_& m);    // Picture, picture

// Points as a script sees them: a list of (x, y) tuples.
pybind11::list PointList(const std::vector<TPoint>& points);

}  // namespace telvor::python
