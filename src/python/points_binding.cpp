// telvor.PointSet, read_points and write_points: the point-set files (.tvr) of both programs.
#include <pybind11/operators.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include "constructions/catalog.h"
#include "files/point_set.h"
#include "python/bindings.h"
#include "python/script_values.h"

namespace py = pybind11;

namespace telvor::python {
namespace {

// A number that FindCurve does not know gives no name, and pybind11 hands the empty optional to
// Python as None. The property and the repr both read the curve through here.
std::optional<std::string> curveName(const PointSet& set) {
    const CurveKind* kind = FindCurve(set.curveType);
    return kind != nullptr ? std::optional<std::string>(kind->name) : std::nullopt;
}

// The constructor behind telvor.PointSet. PointsOf and CurveNumberOf throw on a wrong value while
// the set is still local, so the script gets no half-filled object.
PointSet makePointSet(const py::object& points, const std::optional<std::string>& curve,
                      std::string e1, std::string e2, std::string e3, bool polygon, bool markers) {
    PointSet set;
    set.points = PointsOf(points);
    set.curveType = curve ? CurveNumberOf(*curve) : kNoCurve;
    set.e1 = std::move(e1);
    set.e2 = std::move(e2);
    set.e3 = std::move(e3);
    set.polygon = polygon;
    set.markers = markers;
    return set;
}

}  // namespace

// Builds a new list of tuples on each call. A script that appends to set.points therefore changes
// a copy; to change the set it has to assign the whole list, which then passes through the checks
// of PointsOf.
py::list PointList(const std::vector<TPoint>& points) {
    py::list list;
    for (const TPoint& p : points) {
        list.append(py::make_tuple(p.X, p.Y));
    }
    return list;
}

void AddPointSets(py::module_& m) {
    // This registration is what lets py::isinstance<PointSet> in PointsOf and SceneOf recognise a
    // set. Without it a set passed by a script could not be told from any other object.
    py::class_<PointSet>(m, "PointSet", R"(What a point-set file (.tvr) keeps of the work.

PointSet(points=(), curve=None, e1="1", e2="0", e3="3", polygon=False,
         markers=True)

points   the control points in placement order, (x, y) pairs of whole
         numbers within -1000000..1000000, at most 41
curve    the name of the curve (one of telvor.curves), or None for none
e1, e2, e3
         the texts of the fields "Alfa,Beta1:", "Beta2:" and "Stupen:"
polygon  the box "Lomena ciara": draw the control polygon
markers  the box "Riadiace body": draw the numbered points

Every value is checked when it is set; a wrong one raises telvor.Error and
changes nothing. telvor.picture and telvor.write_points take a PointSet
in place of the points, telvor.Curve takes its points.)")
        .def(py::init(&makePointSet), py::arg("points") = py::tuple(),
             py::arg("curve") = py::none(), py::arg("e1") = kResetE1, py::arg("e2") = kResetE2,
             py::arg("e3") = kResetE3, py::arg("polygon") = false, py::arg("markers") = true)
        .def_property(
            "points", [](const PointSet& set) { return PointList(set.points); },
            [](PointSet& set, const py::object& points) { set.points = PointsOf(points); },
            "The control points, a list of (x, y) tuples.")
        .def_property(
            "curve", &curveName,
            [](PointSet& set, const std::optional<std::string>& name) {
                // CurveNumberOf throws before the assignment happens, so after an unknown name the
                // set still has its former curve. None stores kNoCurve.
                set.curveType = name ? CurveNumberOf(*name) : kNoCurve;
            },
            "The curve's name, or None for no curve.")
        .def_readwrite("e1", &PointSet::e1, "The text of the field \"Alfa,Beta1:\".")
        .def_readwrite("e2", &PointSet::e2, "The text of the field \"Beta2:\".")
        .def_readwrite("e3", &PointSet::e3, "The text of the field \"Stupen:\".")
        .def_readwrite("polygon", &PointSet::polygon, "Whether the control polygon is drawn.")
        .def_readwrite("markers", &PointSet::markers, "Whether the numbered points are drawn.")
        .def(py::self == py::self)
        .def("__repr__", [](const PointSet& set) {
            // Python's own format and !r do the quoting, so the text reads as a constructor call
            // that can be pasted back. With no arguments given, it starts telvor.PointSet([],
            // curve=None, and shows the texts in quotes.
            return py::str(
                       "telvor.PointSet({!r}, curve={!r}, e1={!r}, e2={!r}, e3={!r}, "
                       "polygon={!r}, markers={!r})")
                .format(PointList(set.points), curveName(set), set.e1, set.e2, set.e3, set.polygon,
                        set.markers);
        });

    // The path is converted before the file is touched. An object that is no path raises Python's
    // own TypeError from os.fsencode, not telvor.Error, which is kept for what the reader finds
    // wrong.
    m.def(
        "read_points", [](const py::object& path) { return ReadPointSet(FileNameOf(path)); },
        py::arg("path"),
        R"(Reads a point-set file (.tvr) as the window opens one: the whole file is read and
checked first. A file that cannot be read or holds anything but a valid point
set raises telvor.Error("Cannot read points from NAME: REASON."), with the
first fault as the reason. Returns a PointSet.)");

    // Takes the same values as telvor.picture and merges them by the same function, so equal
    // arguments write to the file the set that the picture would draw.
    m.def(
        "write_points",
        [](const py::object& path, const py::object& points,
           const std::optional<std::string>& curve, const std::optional<std::string>& e1,
           const std::optional<std::string>& e2, const std::optional<std::string>& e3, bool polygon,
           bool markers) {
            // SceneOf works on a copy: with a PointSet and curve="bezier" the file gets the new
            // curve while the script's object keeps its own. The set is complete and checked
            // before the path is converted, so a wrong point leaves the file alone.
            const PointSet set = SceneOf(points, curve, e1, e2, e3, polygon, markers);
            WritePointSet(FileNameOf(path), set);
        },
        py::arg("path"), py::arg("points"), py::arg("curve") = py::none(),
        py::arg("e1") = py::none(), py::arg("e2") = py::none(), py::arg("e3") = py::none(),
        py::arg("polygon") = false, py::arg("markers") = true,
        R"(Writes a point-set file (.tvr) as the window saves one.

write_points(path, points, curve=None, e1=None, e2=None, e3=None,
             polygon=False, markers=True)

points is a PointSet or a sequence of (x, y) pairs; the other values go
over it as telvor.picture's do. The file is replaced in one step: a
failure raises telvor.Error and leaves an existing file as it was.)");
}

}  // namespace telvor::python
