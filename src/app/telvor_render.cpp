// telvor-render: the redraw of the program without a window, for scripted figures and tests.

#include <fcntl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/render_options.h"
#include "constructions/catalog.h"
#include "constructions/curve_analysis.h"
#include "figures/animation.h"
#include "figures/figure.h"
#include "files/point_set.h"
#include "files/safe_writing.h"
#include "files/scene_state.h"
#include "render/has_curve.h"
#include "state/errors.h"
#include "state/fpu.h"

namespace {

using namespace telvor;

// A standard stream that was closed stays unusable instead of handing its number to the next
// file opened: the table would then go into that file. Reading /dev/null keeps the number taken
// and makes every write to it fail.
void keepClosedStandardStreamsClosed() {
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            ::open("/dev/null", O_RDONLY);  // the lowest free number: this one
        }
    }
}

// A name from the command line, as the system's bytes exactly as given.
FileName givenName(const std::string& name) {
    return FileName::fromBytes(QByteArray::fromStdString(name));
}

void printSamples(const EditorState& s) {
    std::printf("segments %d\n", s.SegmentCount);
    for (int k = 0; k < s.SegmentCount; ++k) {
        for (int t = 0; t < kSampleRows; ++t) {
            std::printf("%d %d %La %La\n", k, t, s.SampleX[t][k], s.SampleY[t][k]);
        }
    }
}

// The curvature at every sample, then the arc length and the joints, from the construction's
// derivatives; run only after the construction succeeded. Without a curve drawn there is nothing
// to measure: a length of 0 and no joints.
void printAnalysis(const EditorState& s, const RenderOptions& options) {
    if (!HasCurve(s)) {
        if (options.analysis) {
            std::printf("length 0\njoints none\n");
        }
        return;
    }
    const DifferentiableCurve curve = FindCurve(s.CurveType)->derivatives(InputsOf(s));
    if (options.curvature) {
        for (int k = 0; k < curve.pieces; ++k) {
            for (int t = 0; t < kSampleRows; ++t) {
                const Extended kappa = SignedCurvature(curve.at(k, curve.rowParameter(k, t)));
                if (std::isnan(kappa)) {
                    std::printf("%d %d nan\n", k, t);
                } else {
                    std::printf("%d %d %La\n", k, t, kappa);
                }
            }
        }
    }
    if (options.analysis) {
        const CurveAnalysis analysis = AnalyseCurve(curve);
        std::printf("length %.6Lg\n", analysis.length);
        if (analysis.joints.empty()) {
            std::printf("joints none\n");
        }
        for (std::size_t k = 0; k < analysis.joints.size(); ++k) {
            const JointContinuity& j = analysis.joints[k];
            if (j.tangentVanishes) {
                std::printf("joint %zu C%d tangent-vanishes\n", k + 1, j.c);
            } else {
                std::printf("joint %zu C%d G%d\n", k + 1, j.c, j.g);
            }
        }
    }
}

bool standardOutputWritten() {
    return std::fflush(stdout) == 0 && !std::ferror(stdout);
}

// Qt's own notes (about the offscreen platform, fonts, runtime folders) are no output of this
// tool: standard error carries only the tool's messages.
void dropQtMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

void report(const std::string& message) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", message.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    keepClosedStandardStreamsClosed();
    RenderOptions options;
    PointSet scene;
    try {
        options = ParseRenderOptions(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help || options.version) {
            std::fputs(options.help ? kRenderUsage : kRenderVersion, stdout);
            return 0;
        }
        scene = RenderScene(options);
    } catch (const UsageError& error) {
        std::fprintf(stderr, "telvor-render: %s\n%s", error.what(), kRenderUsage);
        return 2;
    }

    const FigureFormat format =
        options.out ? FigureFormatOfName(givenName(*options.out)).value_or(FigureFormat::Bmp)
                    : FigureFormat::Bmp;
    // Text (the markers' numbers, the views' captions) and the vector figures need Qt's fonts,
    // which need the application object, not a display. A bitmap without text needs neither, and
    // is done without setting them up.
    const bool drawsText = (scene.markers && !scene.points.empty()) || AnyViewOn(options.views) ||
                           options.animate.has_value();
    const bool isVector =
        format == FigureFormat::Svg || format == FigureFormat::Pdf || format == FigureFormat::Tikz;
    qInstallMessageHandler(dropQtMessages);
    int qtArgc = 1;
    std::optional<QGuiApplication> app;
    if (drawsText || isVector) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app.emplace(qtArgc, argv);
    }

    InitFpu();
    // The fields are read in the user's number format.
    std::unique_ptr<EditorState> s = SceneState(scene, options.views);
    // The table is printed in the C form whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");

    const std::unique_ptr<Figure> figure = MakeFigure(format, HasPanel(options.views));
    int status = 0;
    std::optional<std::string> failure;
    try {
        DrawFigure(*s, *figure, SourceText,
                   options.samples ? printSamples : ConstructionObserver());
    } catch (const TelvorError& error) {
        failure = error.what();
        report(WithFullStop(error.what()));
        status = 1;
    }
    if (!failure && (options.curvature || options.analysis)) {
        printAnalysis(*s, options);
    }
    if ((options.samples || options.curvature || options.analysis) && !standardOutputWritten()) {
        report("telvor-render: cannot write the sample table to standard output");
        status = 1;
    }
    const auto write = [&](const auto& writeFile) {
        try {
            writeFile();
        } catch (const TelvorError& error) {
            report(WithFullStop(error.what()));
            status = 1;
        }
    };
    if (options.out) {
        write([&] { SaveFigure(*figure, givenName(*options.out)); });
    }
    if (options.animate) {
        write([&] {
            const Animation animation = MakeAnimation(*s, options.frames, options.delay);
            WriteFileSafely(givenName(*options.animate), animation.gif);
            // A frame's redraw that failed otherwise than the picture's is news.
            if (animation.failure && animation.failure != failure) {
                report(WithFullStop(*animation.failure));
                status = 1;
            }
        });
    }
    if (options.writePoints) {
        write([&] { WritePointSet(givenName(*options.writePoints), scene); });
    }
    return status;
}
