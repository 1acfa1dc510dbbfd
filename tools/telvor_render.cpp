// telvor-render: the redraw of the program without a window, for scripted figures and tests.

#include <QGuiApplication>
#include <clocale>
#include <cstdio>
#include <memory>
#include <optional>

#include "raster/bmp.h"
#include "raster/raster_canvas.h"
#include "render/refres.h"
#include "render_options.h"
#include "state/errors.h"
#include "state/fpu.h"

namespace {

using namespace telvor;

std::unique_ptr<EditorState> stateFor(const RenderOptions& options) {
    auto s = std::make_unique<EditorState>();
    ResetState(*s);
    for (const TPoint& point : options.points) {
        s->LastIndex += 1;
        s->Points[s->LastIndex] = point;
    }
    s->CurveType = options.curveType;
    s->E1 = options.e1;
    s->E2 = options.e2;
    s->E3 = options.e3;
    s->LomCiara = options.polygon;
    s->Riad = options.markers;
    // The fields are read in the user's number format.
    s->DecimalSeparator = std::localeconv()->decimal_point;
    return s;
}

void printSamples(const EditorState& s) {
    std::printf("segments %d\n", s.SegmentCount);
    for (int k = 0; k < s.SegmentCount; ++k) {
        for (int t = 0; t < kSampleRows; ++t) {
            std::printf("%d %d %La %La\n", k, t, s.SampleX[t][k], s.SampleY[t][k]);
        }
    }
}

// Qt's own notes (about the offscreen platform, fonts, runtime folders) are no output of this
// tool: standard error carries only the tool's messages.
void dropQtMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

void report(const TelvorError& error) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", withFullStop(error.what()).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    RenderOptions options;
    try {
        options = ParseRenderOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        std::fprintf(stderr, "telvor-render: %s\n%s", error.what(), kRenderUsage);
        return 2;
    }

    // The markers' numbers need Qt's fonts, which need the application object, not a display.
    // A picture without a number needs neither, and is done without setting them up.
    qInstallMessageHandler(dropQtMessages);
    int qtArgc = 1;
    std::optional<QGuiApplication> app;
    if (options.markers && !options.points.empty()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app.emplace(qtArgc, argv);
    }

    InitFpu();
    std::unique_ptr<EditorState> s = stateFor(options);
    // The table is printed in the C form whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");

    RasterCanvas canvas;
    int status = 0;
    try {
        ClearArea(*s, canvas);
        ScanSameX(*s);
        RunConstruction(*s);
        if (options.samples) {
            printSamples(*s);
        }
        DrawScene(*s, canvas);
    } catch (const TelvorError& error) {
        report(error);
        status = 1;
    }
    if (options.out) {
        try {
            SaveBitmap(canvas.image(), QString::fromStdString(*options.out));
        } catch (const TelvorError& error) {
            report(error);
            status = 1;
        }
    }
    return status;
}
