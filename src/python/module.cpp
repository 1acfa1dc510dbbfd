// The module telvor: Telvor2000's constructions and pictures for Python scripts and notebooks.
#include <pybind11/pybind11.h>

#include "constructions/catalog.h"
#include "python/bindings.h"
#include "python/script_values.h"

namespace py = pybind11;

// Python runs this body at import, on a module object that is still empty. The Add calls put their
// names straight onto m, and an exception out of one of them makes the import fail.
PYBIND11_MODULE(telvor, m) {
    m.doc() = R"(Telvor2000's plane curves for scripts and notebooks.

The constructions, the sample tables and the pictures of the Telvor2000
window, made by the program's own code: the samples are bit for bit the
window's, the pictures pixel for pixel telvor-render's.

curves        the names of the curves
Curve         one curve's samples (numpy.longdouble) and pixels
picture       the window's picture of a scene, shown inline by Jupyter
PointSet      what a point-set file (.tvr) holds
read_points, write_points
              the point-set files
Error         every failure, with the window's message

>>> import telvor
>>> c = telvor.Curve("b-spline", [(50, 400), (150, 50), (300, 350), (450, 60)])
>>> c.samples.shape
(5, 101, 2)
>>> telvor.picture(c.points, curve="b-spline", polygon=True).save("b-spline.png")
)";
    telvor::python::AddErrors(m);
    py::list names;
    // The names keep the order of Curves(). The list is there to grow in; scripts get a tuple made
    // from it, which they cannot change in place.
    for (const telvor::CurveKind& kind : telvor::Curves()) {
        names.append(kind.name);
    }
    m.attr("curves") = py::tuple(names);
    telvor::python::AddPointSets(m);
    telvor::python::AddCurve(m);
    telvor::python::AddPicture(m);
}
