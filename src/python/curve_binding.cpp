// telvor.Curve: one construction's sample table, as the window's redraw makes it.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cmath>
#include <memory>
#include <optional>

#include "constructions/catalog.h"
#include "files/scene_state.h"
#include "python/bindings.h"
#include "python/script_values.h"
#include "render/curve_pixels.h"
#include "render/pixel_rounding.h"
#include "render/refres.h"
#include "render/teaching/t_position.h"
#include "state/fpu.h"

namespace py = pybind11;

namespace telvor::python {
namespace {

// Holds one finished construction. The constructor does all the work and the state is only read
// afterwards, so an array once made from it stays right for the object's whole life.
class ScriptCurve {
  public:
    ScriptCurve(const std::string& name, const py::object& points, std::string e1, std::string e2,
                std::string e3)
        : kind_(FindCurve(CurveNumberOf(name))) {
        PointSet scene;
        // Reads Python objects, so it has to come before the GIL is released below.
        scene.points = PointsOf(points);
        scene.curveType = kind_->number;
        scene.e1 = std::move(e1);
        scene.e2 = std::move(e2);
        scene.e3 = std::move(e3);
        // The decimal separator is taken from the C locale here, once, so a later change of locale
        // does not alter this curve.
        state_ = SceneState(scene);
        // Other Python threads run meanwhile: the construction touches no Python object.
        const py::gil_scoped_release released;
        // The floating-point mode belongs to a thread, and a script may make curves on threads of
        // its own, so the calling thread is set up before each construction.
        InitFpu();
        // If this throws, unwinding destroys `released` first, so the GIL is held again by the
        // time the exception is turned into a Python one.
        RunConstruction(*state_);
    }

    const EditorState& state() const { return *state_; }
    const CurveKind& kind() const { return *kind_; }
    // A negative count reads as 0, so the array shapes and loops built on it need no check of
    // their own.
    int segments() const { return std::max(state_->SegmentCount, 0); }

    // The sample table as numpy's, once it is asked for.
    std::optional<py::array> samples;

  private:
    // Not owned, unlike the state.
    const CurveKind* kind_;
    std::unique_ptr<EditorState> state_;
};

// The columns of SampleX[t][k] and SampleY[t][k] as [k][t][0] and [k][t][1], copied once into
// a contiguous array, which the curve keeps and hands out again. It cannot be written: it is the
// curve's.
py::array samplesOf(ScriptCurve& curve) {
    if (!curve.samples) {
        const EditorState& s = curve.state();
        // Without segments this is still a three-dimensional array, with a first dimension of 0,
        // and the loops do nothing.
        py::array_t<long double> samples({curve.segments(), kSampleRows, 2});
        auto out = samples.mutable_unchecked<3>();
        for (int k = 0; k < curve.segments(); ++k) {
            for (int t = 0; t < kSampleRows; ++t) {
                out(k, t, 0) = s.SampleX[t][k];
                out(k, t, 1) = s.SampleY[t][k];
            }
        }
        // Cleared only after the filling, because mutable_unchecked refuses an array that is not
        // writeable.
        samples.attr("flags").attr("writeable") = false;
        curve.samples = std::move(samples);
    }
    return *curve.samples;
}

// Rounds the whole table anew at each call and gives the script a fresh, writable array, where
// samplesOf hands out one shared read-only array.
py::array_t<std::int64_t> pixelsOf(const ScriptCurve& curve) {
    const auto pixels = std::make_unique<CurvePixels>();
    RoundCurve(curve.state(), *pixels);
    const int segments = curve.segments();
    for (int t = 0; t < kSampleRows; ++t) {
        // A failure counts only within the curve's own pieces. With 3 segments, a row whose first
        // failing piece is 2 raises the error, while one with 3 there passes. All rows are checked
        // before the result is made, so no partly filled array gets out.
        if (pixels->firstFailing[t] < segments) {
            ThrowUnroundable();
        }
    }
    py::array_t<std::int64_t> result({segments, kSampleRows, 2});
    auto out = result.mutable_unchecked<3>();
    for (int k = 0; k < segments; ++k) {
        for (int t = 0; t < kSampleRows; ++t) {
            // The indices swap places here: at() takes the row first, the numpy array the piece
            // first.
            out(k, t, 0) = pixels->at(t, k).x;
            out(k, t, 1) = pixels->at(t, k).y;
        }
    }
    return result;
}

// Looks the point up in the sample table and does not interpolate: t becomes whole hundredths,
// LocateT turns these into a piece and a row, and the answer is that entry of samplesOf's array.
py::object pointAt(ScriptCurve& curve, double t) {
    const int segments = curve.segments();
    // Comes before the range check, which would let t = 0 through for a curve with no entry to
    // return.
    if (segments == 0) {
        throw ScriptError("the curve has no samples");
    }
    // Written as a negated range so that NaN, for which both comparisons are false, is refused too
    // and never reaches lround.
    if (!(t >= 0 && t <= segments)) {
        throw ScriptError("t must lie from 0 to " + std::to_string(segments) + ", not " +
                          py::str(py::float_(t)).cast<std::string>());
    }
    // For example, t = 1.254 gives 125, which is row 25 of piece 1. An exact half goes away from
    // zero: 0.125 gives 12.5 and then 13. With 2 segments, t = 2 gives 200, the end of piece 1, as
    // there is no piece 2.
    const PieceRow at = LocateT(static_cast<int>(std::lround(t * 100)), segments);
    // Two indices into three dimensions leave the pair (x, y), as a numpy view that shares the
    // read-only table and keeps it alive. The first call makes that table if `samples` has not
    // been asked for yet.
    return samplesOf(curve)[py::make_tuple(at.column, at.row)];
}

}  // namespace

// Registers the class with its help text. That text writes out the default field texts and the 101
// rows, while the code takes them from kResetE1, kResetE2, kResetE3 and kSampleRows, so a change
// to those constants has to be repeated in it.
void AddCurve(py::module_& m) {
    py::class_<ScriptCurve>(m, "Curve",
                            R"(A curve of control points, sampled as the window samples it.

Curve(name, points, e1="1", e2="0", e3="3")

name    one of telvor.curves.
points  up to 41 (x, y) pairs of whole numbers within -1000000..1000000 in
        placement order (a list, a numpy array of shape (n, 2)), or a
        PointSet, whose points alone are taken.
e1, e2, e3
        the texts of the window's fields "Alfa,Beta1:", "Beta2:" and
        "Stupen:" (the B-spline degree), read as the window reads them, in the
        number format of the process's C locale ("." unless a script sets
        another with locale.setlocale).

The construction runs at once. Its failures (a field that is no number, a
degree from 0 to 40 it cannot take, a floating-point error) raise
telvor.Error with the window's message. As in the window, fewer than two
points, or two points sharing x for the function graphs (lagrange and
newton), make no curve: segments is then 0.

>>> c = telvor.Curve("bezier", [(10, 10), (200, 300), (400, 20)])
>>> c.samples.shape
(1, 101, 2)
)")
        .def(py::init<const std::string&, const py::object&, std::string, std::string,
                      std::string>(),
             py::arg("name"), py::arg("points"), py::arg("e1") = kResetE1, py::arg("e2") = kResetE2,
             py::arg("e3") = kResetE3)
        .def_property_readonly(
            "name", [](const ScriptCurve& c) { return std::string(c.kind().name); },
            "The curve's name, one of telvor.curves.")
        .def_property_readonly(
            "points", [](const ScriptCurve& c) { return PointList(ControlPoints(c.state())); },
            "The control points, a list of (x, y) tuples.")
        .def_property_readonly("segments", &ScriptCurve::segments,
                               "The number of pieces of the curve: 0 when it has none.")
        .def_property_readonly("samples", &samplesOf,
                               R"(The sample table: a read-only numpy array of shape
(segments, 101, 2) and dtype numpy.longdouble (80-bit), samples[k, t] the
point (x, y) at row t of piece k, bit for bit the window's values (and
telvor-render --samples'). It is made once, by one copy of the curve's
table, and the same array is handed out every time.)")
        .def("pixels", &pixelsOf, R"(The samples rounded to the pixels the window draws them at
(the nearest integer, ties to even): a numpy int64 array of shape
(segments, 101, 2). A sample too large to round raises telvor.Error
("Invalid floating point operation."), as it ends the window's drawing.)")
        .def("point_at", &pointAt, py::arg("t"),
             R"(The point at t: samples[k, r], a numpy.longdouble array (x, y).

t runs from 0 to segments, one unit per piece, and is taken to the
nearest hundredth as the construction view takes it: k + r/100 is row r
of piece k, and point_at(segments) the last piece's end.)")
        .def("__repr__", [](const ScriptCurve& c) {
            // Needs only the name and two counts, so printing a curve does not make the sample
            // array.
            return "<telvor.Curve " + std::string(c.kind().name) + ", " +
                   std::to_string(PointCount(c.state())) + " points, " +
                   std::to_string(c.segments()) + " segments>";
        });
}

}  // namespace telvor::python
