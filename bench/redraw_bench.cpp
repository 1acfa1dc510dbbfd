// telvor-bench: times the whole redraw (construction, raster canvas, polygon and markers) for
// every curve type and the heavy cases, and with the teaching views on; and the construction
// alone of each plain case, the part that no drawing can speed up. Read the _median rows, or _min
// on a busy machine.

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <algorithm>
#include <string>
#include <vector>

#include "raster/raster_canvas.h"
#include "render/refres.h"
#include "render/teaching/panel_drawing.h"
#include "scenes.h"
#include "state/errors.h"
#include "state/fpu.h"

namespace {

using namespace telvor;

// With views that show a legend or a plot, the time covers making them and drawing them as the
// figure's panel, as the tool window's widgets draw them after each redraw.
void timeRedraw(benchmark::State& state, const bench::Scene& scene) {
    const std::unique_ptr<EditorState> s = scene.makeState();
    RasterCanvas canvas;
    const bool withPanel = HasPanel(s->Views);
    RasterCanvas panelCanvas(QSize(kPanelWidth, kDrawingHeight));
    TeachingPanel panel;
    bool failed = false;
    for (auto _ : state) {
        // A redraw that ends with the program's error (a sample beyond the 64-bit range) is a
        // complete redraw all the same.
        try {
            Refres(*s, canvas, {}, withPanel ? &panel : nullptr);
        } catch (const TelvorError&) {
            failed = true;
        }
        if (withPanel) {
            DrawTeachingPanel(panel, panelCanvas, SourceText);
            benchmark::DoNotOptimize(panelCanvas.image().constBits());
        }
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
    state.counters["segments"] = s->SegmentCount;
    state.counters["error"] = failed ? 1 : 0;
}

// The redraw's construction step without the drawing, as the Python module's Curve runs it.
void timeConstruction(benchmark::State& state, const bench::Scene& scene) {
    const std::unique_ptr<EditorState> s = scene.makeState();
    bool failed = false;
    for (auto _ : state) {
        try {
            RunConstruction(*s);
        } catch (const TelvorError&) {
            failed = true;
        }
        benchmark::DoNotOptimize(s->SampleX[0][0]);
    }
    state.counters["segments"] = s->SegmentCount;
    state.counters["error"] = failed ? 1 : 0;
}

void registerTimed(const std::string& name, void (*timed)(benchmark::State&, const bench::Scene&),
                   const bench::Scene& scene) {
    // Time is wall-clock time, which also covers the constructions' helper thread. On a busy
    // machine the minimum of the repetitions is the steadiest figure.
    benchmark::RegisterBenchmark(name.c_str(), timed, scene)
        ->Unit(benchmark::kMicrosecond)
        ->ComputeStatistics("min", [](const std::vector<double>& times) {
            return *std::min_element(times.begin(), times.end());
        });
}

}  // namespace

int main(int argc, char** argv) {
    // The markers' numbers need Qt's fonts, not a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    InitFpu();

    const std::string redraw = "Redraw/";
    for (const bench::Scene& scene : bench::RedrawScenes()) {
        registerTimed(scene.name, timeRedraw, scene);
        if (scene.name.compare(0, redraw.size(), redraw) == 0) {
            registerTimed("Construction/" + scene.name.substr(redraw.size()), timeConstruction,
                          scene);
        }
    }
    // Medians of short repetitions by default; flags given on the command line come later and
    // win.
    std::vector<char*> args{argv[0]};
    std::string defaults[] = {"--benchmark_repetitions=9", "--benchmark_min_time=0.05",
                              "--benchmark_report_aggregates_only=true"};
    for (std::string& flag : defaults) {
        args.push_back(flag.data());
    }
    args.insert(args.end(), argv + 1, argv + argc);
    int benchArgc = static_cast<int>(args.size());
    benchmark::Initialize(&benchArgc, args.data());
    if (benchmark::ReportUnrecognizedArguments(benchArgc, args.data())) {
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
