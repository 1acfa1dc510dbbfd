/*
 * Turns the renderer's command-line arguments into a RenderOptions value, or throws UsageError
 * with a text that names the trouble. ParseRenderOptions goes through the arguments once, from
 * left to right, and tries as a point whatever matches no option name. The small parsers above it
 * accept a text only as a whole. Points and compared curves add up over the arguments, while
 * another repeated option overwrites its earlier value.
 */
#include "render_options.h"

#include <charconv>
#include <cmath>

#include "curves/curve_catalog.h"
#include "state/point_slots.h"

namespace telvor {

// The limits here are written out by hand, so a change to kFarthest, kMaxPoints or
// kCoordinateLimit needs the same change in this text. The parser sets none of the defaults named
// here; it leaves the fields of a fresh RenderOptions as they are.
const char* const kRenderUsage =
    "usage: telvor-render [--curve NAME] [--e1 TEXT] [--e2 TEXT] [--e3 TEXT] [--polygon]\n"
    "                     [--no-markers] [--compare NAME,...] [--construction T] [--basis]\n"
    "                     [--samples] [--out FILE] X,Y ...\n"
    "       telvor-render --help | --version\n"
    "Draws the picture of the Telvor2000 window without a window.\n"
    "  --curve NAME  lagrange, newton, bezier, c2-spline, cardinal, beta, b-spline,\n"
    "                piecewise-bezier, or the curve number 1..8 (default: no curve)\n"
    "  --e1 TEXT     the field Alfa,Beta1: (default 1)\n"
    "  --e2 TEXT     the field Beta2: (default 0)\n"
    "  --e3 TEXT     the field Stupen:, the B-spline degree (default 3)\n"
    "  --polygon     draw the control polygon\n"
    "  --no-markers  leave out the numbered point markers\n"
    "  --compare NAME,...\n"
    "                also draw these curves (names as for --curve), each in its own\n"
    "                colour, with a legend\n"
    "  --construction T\n"
    "                show how the point at T of the curve arises; T from 0 to 1000 in\n"
    "                steps of 0.01, one unit per piece (0..1 for a curve of one piece)\n"
    "  --basis       plot the curve's blending functions in the bottom-right corner\n"
    "  --samples     print the sample table: 'segments M', then 'k t X Y' per sample\n"
    "  --out FILE    write the picture as a 24-bit BMP\n"
    "  --help        show this text and exit\n"
    "  --version     show the version and exit\n"
    "  X,Y           control points in placement order, at most 41, each coordinate within\n"
    "                -1000000..1000000\n"
    "Exit status: 0 drawn, 1 construction or file error, 2 wrong arguments.\n";

// Adjacent literals are joined at compile time, so TELVOR_VERSION must expand to a string literal.
const char* const kRenderVersion = "telvor-render (Telvor2000) " TELVOR_VERSION "\n";

namespace {

// Far enough for any drawing, near enough that no coordinate difference overflows.
constexpr int kCoordinateLimit = 1000000;

std::optional<int> parseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // Leftover characters make last differ from end, and a value too big for int sets error. So
    // "-5" gives -5, while "+5", " 5", "12px" and "3000000000" give nothing.
    if (text.empty() || error != std::errc() || last != end) {
        return std::nullopt;
    }
    return value;
}

// Splits at the first comma; a second one stays in the y text and fails there, so "1,2,3" is no
// point. Failure is an empty result, not an exception, which lets the caller report an unknown
// argument.
std::optional<TPoint> parsePoint(const std::string& text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) {
        return std::nullopt;
    }
    const std::optional<int> x = parseInt(std::string_view(text).substr(0, comma));
    const std::optional<int> y = parseInt(std::string_view(text).substr(comma + 1));
    if (!x || !y) {
        return std::nullopt;
    }
    return TPoint{*x, *y};
}

// T in hundredths: a plain decimal number from 0 up, rounded to the nearest hundredth.
int parseHundredths(const std::string& text) {
    constexpr double kFarthest = 1000;  // beyond every curve's last piece
    double t = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, t, std::chars_format::fixed);
    // The range test is negated so that "nan", which from_chars reads, fails it too. The fixed
    // format stops at an exponent, so "1e2" leaves "e2" unread and is refused.
    if (text.empty() || error != std::errc() || last != end || !(t >= 0 && t <= kFarthest)) {
        throw UsageError("--construction takes a number from 0 to 1000, not '" + text + "'");
    }
    // Rounding matters because 0.29 * 100 comes out just below 29 in binary and a plain cast would
    // give 28.
    return static_cast<int>(std::lround(t * 100));
}

int parseCurve(const std::string& text) {
    const CurveKind* kind = FindCurve(text);
    // The number counts only when no curve has the text as its name.
    if (const std::optional<int> number = parseInt(text); number && !kind) {
        kind = FindCurve(*number);
    }
    if (!kind) {
        throw UsageError("unknown curve '" + text + "'");
    }
    return kind->type;
}

void parseCompared(const std::string& names, ViewSettings& views) {
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = names.find(',', start);
        // For the last name comma is npos, and substr cuts the huge count down to the rest of the
        // text. With "newton,bezier" the first pass takes 6 characters from 0, the second
        // everything from 7.
        SetCompared(views, parseCurve(names.substr(start, comma - start)), true);
        if (comma == std::string::npos) {
            return;
        }
        start = comma + 1;
    }
}

}  // namespace

RenderOptions ParseRenderOptions(const std::vector<std::string>& args) {
    RenderOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves i on to the value, so the loop's own step then passes it; call it only once per
        // option. The next argument is taken as it stands, even if it looks like an option: "--out
        // --basis" names a file "--basis".
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) {
                throw UsageError(arg + " needs a value");
            }
            return args[++i];
        };
        // Returns at once, so later arguments go unchecked, but a wrong one before this has
        // already thrown.
        if (arg == "--help") {
            options.help = true;
            return options;
        } else if (arg == "--version") {
            options.version = true;
            return options;
        } else if (arg == "--curve") {
            options.curveType = parseCurve(value());
        } else if (arg == "--e1") {
            options.e1 = value();
        } else if (arg == "--e2") {
            options.e2 = value();
        } else if (arg == "--e3") {
            options.e3 = value();
        } else if (arg == "--polygon") {
            options.polygon = true;
        } else if (arg == "--no-markers") {
            options.markers = false;
        } else if (arg == "--compare") {
            parseCompared(value(), options.views);
        } else if (arg == "--construction") {
            options.views.construction = true;
            // T is held only to the general range, since the curve and points that fix the number
            // of pieces may still follow.
            options.views.hundredths = parseHundredths(value());
        } else if (arg == "--basis") {
            options.views.basis = true;
        } else if (arg == "--samples") {
            options.samples = true;
        } else if (arg == "--out") {
            // Coming after the option names, this also takes points that start with a minus sign,
            // such as "-5,10".
            options.out = value();
        } else if (const std::optional<TPoint> point = parsePoint(arg)) {
            if (point->X < -kCoordinateLimit || point->X > kCoordinateLimit ||
                point->Y < -kCoordinateLimit || point->Y > kCoordinateLimit) {
                throw UsageError("point " + arg + " lies too far out");
            }
            // Tested before adding, so the list never grows past kMaxPoints.
            if (options.points.size() == static_cast<std::size_t>(kMaxPoints)) {
                throw UsageError("at most 41 points");
            }
            options.points.push_back(*point);
        } else {
            throw UsageError("unknown argument '" + arg + "'");
        }
    }
    // Options are not checked against each other here: a curve without points, for instance, is
    // returned like any other request.
    return options;
}

}  // namespace telvor
