// telvor-fuzz: turns its input into a sequence of editor actions (place one or many points,
// delete, pick up, move, put down, preview, curve type, field texts, decimal separator, polygon,
// markers and the teaching views, Reset). The low six bits of an action's first byte choose the
// action; its top bit asks for a redraw after it, on the raster canvas when bit 6 is set and on
// the recording canvas otherwise. A preview always redraws: its point exists only during that
// redraw. After the last action the state is redrawn once more, on the raster canvas.
//
// A failure may only be the program's own error; a redraw may not take longer than
// TELVOR_FUZZ_REDRAW_MS milliseconds (250 by default). An input has at most four redraws, and
// they share a budget of work that covers the dearest one, a B-spline of degree 40 over 41
// points, once; redraws beyond either are left out, so that no input takes much longer than
// that one redraw.

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "action_reader.h"
#include "constructions/catalog.h"
#include "raster/raster_canvas.h"
#include "render/recording_canvas.h"
#include "render/refres.h"
#include "render/teaching/panel_drawing.h"
#include "state/errors.h"
#include "state/fpu.h"
#include "state/parameters.h"
#include "state/point_editing.h"

namespace {

using namespace telvor;

enum Action : std::uint8_t {
    kPlace,
    kPlaceMany,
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

constexpr std::uint8_t kRedrawAfter = 0x80;
constexpr std::uint8_t kOnRaster = 0x40;

long long redrawLimitMs = 250;

// The degree that the B-spline reads from E3; a text that it refuses leaves it no work.
std::int64_t degreeOf(const EditorState& s) {
    const FieldReading<int> degree = ReadParameters(s).degree;
    return degree.ok() ? degree.value() : 0;
}

// Roughly the steps of a redraw, weighed by their cost in the sanitizer build: the canvas's as
// many as a few thousand interpolations, the quadratic constructions' divisions and long level
// loops three times an interpolation of the B-spline.
std::int64_t redrawWork(int curveType, std::int64_t points, std::int64_t degree) {
    const std::int64_t canvas = 150000;
    const CurveKind* kind = FindCurve(curveType);
    switch (kind != nullptr ? kind->growth : Growth::Linear) {
        case Growth::Quadratic:
            return canvas + 3 * points * points * kSampleRows;
        case Growth::DegreeSquared:
            return canvas + (points + degree) * kSampleRows * (degree * degree + 1);
        case Growth::Linear:
            break;
    }
    return canvas + points * kSampleRows;
}

// The teaching views: the compared constructions, the construction at a t that may lie beyond
// the last piece, the plot of the blending functions.
void applyViews(EditorState& s, fuzz::ActionReader& in) {
    // A bit for each curve, eight to a byte.
    std::uint8_t bits = 0;
    for (std::size_t i = 0; i < Curves().size(); ++i) {
        bits = i % 8 == 0 ? in.byte() : bits;
        SetCompared(s.Views, Curves()[i].number, (bits >> (i % 8) & 1) != 0);
    }
    const std::uint8_t shown = in.byte();
    s.Views.construction = shown & 1;
    s.Views.basis = shown & 2;
    const int high = in.byte();
    s.Views.hundredths = (high << 8 | in.byte()) % 8200;
}

// The teaching views redraw every compared construction, and the basis plot costs about as much
// as the construction it shows.
std::int64_t viewsWork(const EditorState& s) {
    const std::int64_t points = PointCount(s);
    const std::int64_t degree = degreeOf(s);
    std::int64_t work = s.Views.basis ? redrawWork(s.CurveType, points, degree) : 0;
    for (const int type : s.Views.compared) {
        if (type != s.CurveType) {
            work += redrawWork(type, points, degree);
        }
    }
    return work;
}

// The dearest redraw: the dearest curve over 41 points at the highest degree.
std::int64_t dearestRedraw() {
    std::int64_t dearest = 0;
    for (const CurveKind& kind : Curves()) {
        dearest = std::max(dearest, redrawWork(kind.number, kMaxPoints, kMaxDegree));
    }
    return dearest;
}

const std::int64_t kWorkBudget = dearestRedraw();
constexpr int kMaxRedraws = 4;

// The redraws of one input, within its budget.
class Redraws {
  public:
    Redraws(RasterCanvas& raster, RasterCanvas& panel) : raster_(raster), panel_(panel) {}

    void operator()(EditorState& s, bool onRaster) {
        const std::int64_t work =
            viewsWork(s) + redrawWork(s.CurveType, PointCount(s), degreeOf(s));
        if (work > budget_ || redraws_ == kMaxRedraws) {
            return;
        }
        budget_ -= work;
        ++redraws_;
        if (onRaster) {
            timed(s, raster_, panel_);
        } else {
            // One recording kept for every redraw: growing a new one to the views' hundreds of
            // thousands of calls costs more than the redraw.
            static RecordingCanvas recording;
            recording.calls.clear();
            timed(s, recording, recording);
        }
    }

  private:
    // The redraw and what the views show beside the picture, as the window makes them.
    static void timed(EditorState& s, Canvas& canvas, Canvas& panelCanvas) {
        const auto start = std::chrono::steady_clock::now();
        TeachingPanel panel;
        try {
            Refres(s, canvas, {}, &panel);
        } catch (const TelvorError&) {
            // The program's own message for the user: an outcome, not a fault.
        }
        DrawTeachingPanel(panel, panelCanvas, SourceText);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        const long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
        if (ms > redrawLimitMs) {
            std::fprintf(stderr,
                         "redraw took %lld ms (curve type %d, %d points, degree text '%s')\n", ms,
                         s.CurveType, PointCount(s), s.E3.c_str());
            std::abort();
        }
    }

    RasterCanvas& raster_;
    RasterCanvas& panel_;
    std::int64_t budget_ = kWorkBudget;
    int redraws_ = 0;
};

// Up to 41 points in a row from one position, each the same step from the one before.
void placeMany(EditorState& s, fuzz::ActionReader& in) {
    const int count = in.byte() % kMaxPoints + 1;
    const TPoint start = in.point();
    const int dx = in.step();
    const int dy = in.step();
    for (int i = 0; i < count; ++i) {
        ClickImage(s, {start.X + i * dx, start.Y + i * dy});
    }
}

void apply(EditorState& s, fuzz::ActionReader& in, int action) {
    switch (action) {
        case kPlace:
            ClickImage(s, in.point());
            break;
        case kPlaceMany:
            placeMany(s, in);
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
            s.CurveType = in.byte() % static_cast<int>(Curves().size() + 1);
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

// The state of one input, made afresh in one place for every input: allocating its quarter
// megabyte anew would cost the sanitizer build more page faults than the input's editing.
EditorState* freshState() {
    static EditorState* const state = new EditorState();
    state->~EditorState();
    return new (state) EditorState();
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
    static RasterCanvas panel(QSize(kPanelWidth, kDrawingHeight));
    Redraws redraw(raster, panel);
    fuzz::ActionReader in(data, size);
    EditorState* const s = freshState();
    ResetState(*s);
    while (!in.done()) {
        const std::uint8_t byte = in.byte();
        const int action = (byte & 0x3F) % kActionCount;
        const bool onRaster = byte & kOnRaster;
        if (action == kPreview) {
            const PreviewPoint preview(*s, in.point());
            redraw(*s, onRaster);
            continue;
        }
        apply(*s, in, action);
        if (byte & kRedrawAfter) {
            redraw(*s, onRaster);
        }
    }
    redraw(*s, true);
    return 0;
}
