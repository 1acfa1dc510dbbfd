#pragma once

#include <pybind11/pybind11.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "files/file_name.h"
#include "files/point_set.h"
#include "state/point.h"

namespace telvor::python {

// A wrong value from a script that the program itself never meets (an unknown curve name, t out
// of range): raised as telvor.Error like the program's own failures.
class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Registers telvor.Error and turns TelvorError and ScriptError into it, with the message as the
// window shows it.
void AddErrors(pybind11::module_& m);

// The control points of a PointSet, or of a sequence of (x, y) pairs checked as the point-set
// reader checks a file's.
std::vector<TPoint> PointsOf(const pybind11::handle& points);

// The curve number of a name in telvor.curves; throws ScriptError for any other.
int CurveNumberOf(const std::string& name);

// The point set that `points` (a PointSet or pairs) makes with the values given over it, as
// telvor-render's --points and options make it: what is None comes from the PointSet, or takes
// its value after Reset; polygon adds the polygon, markers=False takes the markers away.
PointSet SceneOf(const pybind11::handle& points, const std::optional<std::string>& curve,
                 const std::optional<std::string>& e1, const std::optional<std::string>& e2,
                 const std::optional<std::string>& e3, bool polygon, bool markers);

// A file name from a str, bytes or path-like object, as the system's bytes.
FileName FileNameOf(const pybind11::handle& path);

// Qt's application object for fonts, on the offscreen platform, made once and kept: text and
// vector figures need it. The process's locale stays as the script has it.
void EnsureGuiApplication();

}  // namespace telvor::python
