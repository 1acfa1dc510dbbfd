// telvor.picture: the window's picture of a point set, with the teaching views, and its files.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <QImage>
#include <cmath>
#include <cstring>
#include <memory>

#include "constructions/catalog.h"
#include "figures/animation.h"
#include "figures/bitmap.h"
#include "figures/figure.h"
#include "figures/raster_figure.h"
#include "files/scene_state.h"
#include "python/bindings.h"
#include "python/script_values.h"
#include "render/teaching/teaching_panel.h"
#include "state/fpu.h"

namespace py = pybind11;

namespace telvor::python {
namespace {

// The scene as drawn, and its pixels.
class ScriptPicture {
  public:
    // Takes over the scene and draws it at once, so a redraw that fails throws here, out of
    // telvor.picture, and no Picture exists without its pixels. EnsureGuiApplication comes first
    // because drawing text needs Qt's fonts; where it throws, nothing is drawn.
    explicit ScriptPicture(std::unique_ptr<EditorState> scene) : scene_(std::move(scene)) {
        EnsureGuiApplication();
        InitFpu();
        RasterFigure figure(FigureFormat::Bmp, HasPanel(scene_->Views));
        // The redraw writes the state's working values; the scene stays as it was given.
        EditorState drawn = *scene_;
        DrawFigure(drawn, figure);
        // RGB888 stores three bytes per pixel in the order red, green, blue. arrayOf depends on
        // this: it copies the rows as they are and counts width * 3 bytes for each.
        image_ = figure.image().convertToFormat(QImage::Format_RGB888);
    }

    const EditorState& scene() const { return *scene_; }
    const QImage& image() const { return image_; }

  private:
    // The files are exported from this scene, not from image_. The pointer makes the class movable
    // but not copyable, and a moved-from picture has no scene left to hand out.
    std::unique_ptr<EditorState> scene_;
    QImage image_;
};

// One copy, row by row: Qt pads its rows to 4 bytes.
py::array_t<std::uint8_t> arrayOf(const ScriptPicture& picture) {
    const QImage& image = picture.image();
    // The array owns its memory: a script may write into it without changing the picture, and the
    // next read of the property copies the pixels again.
    py::array_t<std::uint8_t> pixels({image.height(), image.width(), 3});
    // The bytes in use, without Qt's padding: a row of 649 pixels has 1947 of them, in a scan line
    // of 1948.
    const auto rowBytes = static_cast<std::size_t>(image.width()) * 3;
    for (int y = 0; y < image.height(); ++y) {
        std::memcpy(pixels.mutable_data(y), image.constScanLine(y), rowBytes);
    }
    return pixels;
}

// Draws the kept scene again in the format the name asks for. Only the .gif branch checks and uses
// frames and delay; the other formats ignore them, whatever their values.
void save(const ScriptPicture& picture, const py::object& path, int frames, int delay) {
    const FileName name = FileNameOf(path);
    const std::string bytes = name.bytes().toLower().toStdString();
    // The size test comes first because size() is unsigned: for a name of three bytes, size() - 4
    // would wrap round to a huge position and compare would throw. The name was lowered before, so
    // A.GIF counts as well.
    if (bytes.size() >= 4 && bytes.compare(bytes.size() - 4, 4, ".gif") == 0) {
        if (frames < 2 || frames > kMostAnimationFrames) {
            throw ScriptError("frames must be a whole number from 2 to " +
                              std::to_string(kMostAnimationFrames));
        }
        if (delay < 1 || delay > kLongestFrameDelay) {
            throw ScriptError("delay must be a whole number from 1 to " +
                              std::to_string(kLongestFrameDelay));
        }
        ExportAnimation(picture.scene(), frames, delay, name);
        return;
    }
    // A name whose extension stands for no known format gets a BMP, so an unknown or absent
    // extension is no error.
    ExportFigure(picture.scene(), FigureFormatOfName(name).value_or(FigureFormat::Bmp), name);
}

// The length is passed along because PNG data contains zero bytes, at which a plain C string would
// end. The image is encoded anew on each call.
py::bytes pngOf(const ScriptPicture& picture) {
    const QByteArray png = EncodePng(picture.image());
    return py::bytes(png.constData(), static_cast<std::size_t>(png.size()));
}

// Turns the script's three view arguments into the settings that SceneState puts into the scene. A
// wrong name or t throws before anything is drawn.
ViewSettings viewsOf(const py::object& compare, const std::optional<double>& construction,
                     bool basis) {
    ViewSettings views;
    std::vector<std::string> names;
    // A bare string is taken as one name, so compare="bezier" works like compare=["bezier"]. The
    // conversion to a vector below refuses a str, and throws for whatever else is no sequence of
    // strings.
    if (py::isinstance<py::str>(compare)) {
        names.push_back(compare.cast<std::string>());
    } else {
        names = compare.cast<std::vector<std::string>>();
    }
    for (const std::string& name : names) {
        if (name == "all") {
            // Marks every curve of the catalog, the current one too, since this function is not
            // told which one that is.
            for (const CurveKind& kind : Curves()) {
                SetCompared(views, kind.number, true);
            }
        } else {
            SetCompared(views, CurveNumberOf(name), true);
        }
    }
    if (construction) {
        constexpr double kFarthest = 1000;  // beyond every curve's last piece
        // Written as a negation so that NaN fails as well: its comparisons are all false. The test
        // must stand before the lround below, which has no defined result for NaN or for values
        // beyond a long.
        if (!(*construction >= 0 && *construction <= kFarthest)) {
            throw ScriptError("construction takes t from 0 to 1000, not " +
                              py::str(py::float_(*construction)).cast<std::string>());
        }
        views.construction = true;
        // Rounds to the nearest hundredth: t = 1.237 gives 124, and the largest t, 1000, gives
        // 100000, which fits an int.
        views.hundredths = static_cast<int>(std::lround(*construction * 100));
    }
    views.basis = basis;
    return views;
}

ScriptPicture makePicture(const py::object& points, const std::optional<std::string>& curve,
                          const std::optional<std::string>& e1,
                          const std::optional<std::string>& e2,
                          const std::optional<std::string>& e3, bool polygon, bool markers,
                          const py::object& compare, const std::optional<double>& construction,
                          bool basis) {
    // The points and the values over them are checked before the views, so if both are wrong the
    // script hears of the points first.
    const PointSet scene = SceneOf(points, curve, e1, e2, e3, polygon, markers);
    return ScriptPicture(SceneState(scene, viewsOf(compare, construction, basis)));
}

}  // namespace

void AddPicture(py::module_& m) {
    // No constructor is bound, so telvor.Picture() fails in Python and scripts get their pictures
    // from telvor.picture.
    py::class_<ScriptPicture>(m, "Picture",
                              R"(The window's picture of a scene, made by telvor.picture.

array is its pixels; save writes it in every format telvor-render writes;
Jupyter and IPython show it inline.)")
        .def_property_readonly("array", &arrayOf,
                               R"(The pixels: a numpy uint8 array of shape (height, width, 3), RGB,
the same pixels as telvor-render's BMP of the scene. 441 x 649, or
441 x 889 with the teaching views' panel.)")
        .def_property_readonly(
            "width", [](const ScriptPicture& p) { return p.image().width(); }, "In pixels.")
        .def_property_readonly(
            "height", [](const ScriptPicture& p) { return p.image().height(); }, "In pixels.")
        .def("save", &save, py::arg("path"), py::arg("frames") = kDefaultAnimationFrames,
             py::arg("delay") = kFrameDelay,
             R"(Writes the picture as the window exports it, in the format of the name's extension:
.png (the same pixels), .svg or .pdf (the scene as vector graphics), .tex (a
TikZ picture for LaTeX), .gif (the construction played along t, frames
frames, 2 to 7901, each shown delay hundredths of a second, 1 to 65535), any
other a
24-bit BMP. The file is replaced in one step: a failure raises telvor.Error
("Cannot create file NAME.") and leaves an existing file as it was.)")
        .def("_repr_png_", &pngOf, "The picture as a PNG file's bytes, for IPython and Jupyter.");

    // The defaults leave a given PointSet as it is: None keeps its curve and texts, and SceneOf
    // joins polygon=False by "or" and markers=True by "and", so neither alters the set's own
    // choice. The empty tuple for compare becomes an empty list of names.
    m.def("picture", &makePicture, py::arg("points"), py::arg("curve") = py::none(),
          py::arg("e1") = py::none(), py::arg("e2") = py::none(), py::arg("e3") = py::none(),
          py::arg("polygon") = false, py::arg("markers") = true, py::arg("compare") = py::tuple(),
          py::arg("construction") = py::none(), py::arg("basis") = false,
          R"(Draws the window's picture of the points, as telvor-render does.

picture(points, curve=None, e1=None, e2=None, e3=None, polygon=False,
        markers=True, compare=(), construction=None, basis=False)

points        a PointSet, or up to 41 (x, y) pairs of whole numbers within
              -1000000..1000000
curve         one of telvor.curves; None: the PointSet's, or no curve
e1, e2, e3    the fields' texts; None: the PointSet's, or "1", "0", "3"
polygon       draw the control polygon (also when the PointSet says so)
markers       False leaves out the numbered points
compare       names of curves drawn beside the current one, each in its own
              colour, with a legend in a panel right of the picture; "all"
              names every other curve
construction  t (0 to 1000, taken to hundredths, one unit per piece): show
              how the point at t arises
basis         plot the curve's blending functions in the panel

Returns a Picture. A redraw that fails (a field that is no number, a
floating-point error) raises telvor.Error with the window's message.

>>> telvor.picture([(10, 10), (200, 300), (400, 20)], curve="bezier")
)");
}

}  // namespace telvor::python
