// telvor-fuzz: turns its input into a sequence of editor actions (place, delete, pick up, move,
// put down, preview, curve type, field texts, polygon, markers and the teaching views, Reset) and
// redraws after each one, on the recording or the raster canvas. A failure may only be the
// program's own error; a redraw may not take longer than TELVOR_FUZZ_REDRAW_MS milliseconds (100
// by default).

#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "action_reader.h"
#include "curves/curve_catalog.h"
#include "raster/raster_canvas.h"
#include "render/recording_canvas.h"
#include "render/refres.h"
#include "state/errors.h"
#include "state/fpu.h"
#include "state/point_editing.h"

namespace {

using namespace telvor;

enum Action : std::uint8_t {
    kPlace,
    kDelete,
    kPickUp,
    kMove,
    kPutDown,
    kPreview,
    kCurveType,
    kFieldText,
    kDecimalSeparator,
    kToggles,
    kReset,
    kActionCount
};

long long redrawLimitMs = 100;

void redraw(EditorState& s, Canvas& canvas) {
    const auto start = std::chrono::steady_clock::now();
    try {
        Refres(s, canvas);
    } catch (const TelvorError&) {
        // The program's own message for the user: an outcome, not a fault.
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    if (ms > redrawLimitMs) {
        std::fprintf(stderr, "redraw took %lld ms (curve type %d, %d points, degree text '%s')\n",
                     ms, s.CurveType, PointCount(s), s.E3.c_str());
        std::abort();
    }
}

// The teaching views: the compared constructions, the construction at a t that may lie beyond
// the last piece, the plot of the blending functions.
void applyViews(EditorState& s, fuzz::ActionReader& in) {
    s.Views.compared = in.byte();
    const std::uint8_t shown = in.byte();
    s.Views.construction = shown & 1;
    s.Views.basis = shown & 2;
    const int high = in.byte();
    s.Views.hundredths = (high << 8 | in.byte()) % 8200;
}

void apply(EditorState& s, fuzz::ActionReader& in, std::uint8_t action) {
    switch (action % kActionCount) {
        case kPlace:
            ClickImage(s, in.point());
            break;
        case kDelete:
            DeleteNearest(s, in.point());
            break;
        case kPickUp:
            if (IsDragging(s)) {
                PutDown(s);
            } else {
                PickUpNearest(s, in.point());
            }
            break;
        case kMove:
            if (IsDragging(s)) {
                MoveDragged(s, in.point());
            }
            break;
        case kPutDown:
            if (IsDragging(s)) {
                PutDown(s);
            }
            break;
        case kCurveType:
            s.CurveType = in.byte() % (kPiecewiseBezier + 1);
            break;
        case kFieldText: {
            std::string* fields[] = {&s.E1, &s.E2, &s.E3};
            std::string* field = fields[in.byte() % 3];
            *field = in.text();
            break;
        }
        case kDecimalSeparator:
            s.DecimalSeparator = in.byte() % 2 ? "," : ".";
            break;
        case kToggles: {
            const std::uint8_t bits = in.byte();
            s.LomCiara = bits & 1;
            s.Riad = bits & 2;
            if (bits & 4) {
                applyViews(s, in);
            }
            break;
        }
        case kReset:
            ResetState(s);
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The markers' numbers need Qt's fonts, not a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    InitFpu();
    if (const char* limit = std::getenv("TELVOR_FUZZ_REDRAW_MS")) {
        redrawLimitMs = std::atoll(limit);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static RasterCanvas raster;
    fuzz::ActionReader in(data, size);
    auto s = std::make_unique<EditorState>();
    ResetState(*s);
    while (!in.done()) {
        const std::uint8_t action = in.byte();
        if (action % kActionCount == kPreview) {
            const PreviewPoint preview(*s, in.point());
            redraw(*s, raster);
            continue;
        }
        apply(*s, in, action);
        if (action & 0x80) {
            redraw(*s, raster);
        } else {
            RecordingCanvas recording;
            redraw(*s, recording);
        }
    }
    return 0;
}
