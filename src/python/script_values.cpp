/*
 * Converts what scripts pass in into the program's own types, and the program's exceptions into
 * Python's. Points go from any iterable through plain doubles to CheckedPoints, which decides on
 * range and count; SceneOf then lays the optional values over them. Wrong input is thrown as
 * ScriptError, and the translator that AddErrors registers turns it into telvor.Error.
 * EnsureGuiApplication stands apart: it gives the process the one Qt application that drawing
 * needs.
 */
#include "python/script_values.h"

#include <QGuiApplication>
#include <array>
#include <clocale>
#include <cmath>

#include "constructions/catalog.h"
#include "state/errors.h"

namespace py = pybind11;

namespace telvor::python {
namespace {

// NaN for what is no number, which the check reports as such. An integer too large for a double
// keeps its sign, and the check finds it outside the range.
double coordinate(const py::handle& value) {
    if (py::isinstance<py::str>(value) || py::isinstance<py::bytes>(value) ||
        PyNumber_Check(value.ptr()) == 0) {
        return std::nan("");
    }
    const double number = PyFloat_AsDouble(value.ptr());
    // A failed conversion returns -1.0, which is also a valid coordinate, so only the error flag
    // tells the two apart. The flag must be read before PyErr_Clear and cleared before returning,
    // or a later Python call would trip over it.
    if (PyErr_Occurred() != nullptr) {
        const bool overflow = PyErr_ExceptionMatches(PyExc_OverflowError) != 0;
        PyErr_Clear();
        if (overflow && py::isinstance<py::int_>(value)) {
            // For example 10**400 becomes +HUGE_VAL and -(10**400) becomes -HUGE_VAL.
            return value.cast<py::int_>() < py::int_(0) ? -HUGE_VAL : HUGE_VAL;
        }
        return std::nan("");
    }
    return number;
}

std::array<double, 2> pair(const py::handle& item) {
    // A string such as "12" is a sequence of length two as well, so it is ruled out by name. An
    // item that is no pair still yields an entry, of two NaNs, which leaves the complaint to
    // CheckedPoints. Rows of a numpy array pass as sequences.
    if (py::isinstance<py::str>(item) || !py::isinstance<py::sequence>(item) ||
        py::len(item) != 2) {
        return {std::nan(""), std::nan("")};
    }
    const py::sequence both = py::reinterpret_borrow<py::sequence>(item);
    return {coordinate(both[0]), coordinate(both[1])};
}

// Installed only when this module makes the application itself; one that the script made keeps its
// message handler.
void dropQtMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

void AddErrors(py::module_& m) {
    // Static because the translator below captures nothing and is called long after this function
    // has returned.
    static py::exception<TelvorError> error(m, "Error");
    error.doc() =
        "A failure of the program, with the message the window shows: a parameter field that is\n"
        "no number, a floating-point error of a construction, a point set that cannot be read or\n"
        "written, a file that cannot be created; or a value the program does not take (an\n"
        "unknown curve name, too many points, a coordinate out of range).";
    // An exception of another type matches neither clause and leaves the lambda again, upon which
    // pybind11 tries its other translators. Only the program's messages get a full stop added; a
    // ScriptError's text goes out as written.
    py::register_exception_translator([](std::exception_ptr failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const TelvorError& e) {
            error(WithFullStop(e.what()).c_str());
        } catch (const ScriptError& e) {
            error(e.what());
        }
    });
}

std::vector<TPoint> PointsOf(const py::handle& points) {
    if (py::isinstance<PointSet>(points)) {
        return points.cast<const PointSet&>().points;
    }
    // A string can be iterated too, character by character, so it is refused here with a message
    // about the points as a whole. Lists, arrays and generators all pass.
    if (py::isinstance<py::str>(points) || !py::isinstance<py::iterable>(points)) {
        throw ScriptError("points must be a PointSet or a sequence of (x, y) pairs");
    }
    std::vector<std::array<double, 2>> numbers;
    for (const py::handle item : points) {
        numbers.push_back(pair(item));
    }
    return CheckedPoints(numbers);
}

int CurveNumberOf(const std::string& name) {
    const CurveKind* kind = FindCurve(name);
    if (kind == nullptr) {
        throw ScriptError("unknown curve '" + name + "'");
    }
    return kind->number;
}

PointSet SceneOf(const py::handle& points, const std::optional<std::string>& curve,
                 const std::optional<std::string>& e1, const std::optional<std::string>& e2,
                 const std::optional<std::string>& e3, bool polygon, bool markers) {
    PointSet scene;
    if (py::isinstance<PointSet>(points)) {
        // Copies the set, so the values laid over it below do not reach the script's object.
        scene = points.cast<const PointSet&>();
    } else {
        scene.points = PointsOf(points);
    }
    if (curve) {
        scene.curveType = CurveNumberOf(*curve);
    }
    scene.e1 = e1.value_or(scene.e1);
    scene.e2 = e2.value_or(scene.e2);
    scene.e3 = e3.value_or(scene.e3);
    // The flags work in one direction each: polygon=False cannot remove a polygon the set asks
    // for, and markers=True cannot bring back points the set leaves out.
    scene.polygon = polygon || scene.polygon;
    scene.markers = markers && scene.markers;
    return scene;
}

FileName FileNameOf(const py::handle& path) {
    // os.fsencode takes str, bytes and path-like objects and restores bytes that Python could not
    // decode in a file name. For anything else its TypeError passes on to the script.
    const py::bytes bytes = py::module_::import("os").attr("fsencode")(path);
    return FileName::fromBytes(QByteArray::fromStdString(std::string(bytes)));
}

void EnsureGuiApplication() {
    // An application made earlier, by this function or by the script's own Qt code, is used as it
    // is, with its own platform.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        return;
    }
    if (QCoreApplication::instance() != nullptr) {
        throw ScriptError(
            "the process has a Qt application object without fonts; "
            "pictures need a QGuiApplication");
    }
    // Static because QGuiApplication keeps references to argc and argv, which must stay valid as
    // long as it lives.
    static int argc = 3;
    static char name[] = "telvor";
    static char platformOption[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {name, platformOption, platform, nullptr};
    // Qt takes the environment's locale for the whole process; the script's own comes back.
    const std::string locale = std::setlocale(LC_ALL, nullptr);
    // Qt's notes about the offscreen platform and fonts are no output of the module.
    qInstallMessageHandler(dropQtMessages);
    new QGuiApplication(argc, argv);  // for the life of the process
    // Restored from a std::string copy, since the buffer behind setlocale's result may be
    // overwritten by the next call.
    std::setlocale(LC_ALL, locale.c_str());
}

}  // namespace telvor::python
