/*
 * Turns the command line into a RenderOptions and then into the PointSet that is drawn.
 * ParseRenderOptions goes through the arguments once, passes each value to a small parser and
 * stores the result; RenderScene, called after it, reads the point set of --points if there is one
 * and lays the command line's values over it. Checks that need one argument alone are made while
 * parsing, and those that depend on the total number of points wait for RenderScene. Everything
 * refused here leaves as a UsageError, which main answers with the usage text and exit status 2.
 */
#include "app/render_options.h"

#include <charconv>
#include <cmath>

#include "constructions/catalog.h"
#include "state/errors.h"
#include "state/point_slots.h"
#include "state/sample_table.h"

namespace telvor {

// Printed unformatted by fputs for --help and through %s after a usage error. Neither call adds a
// line end, so the text must keep its own final one.
const char* const kRenderUsage =
    "usage: telvor-render [--points FILE] [--curve NAME] [--e1 TEXT] [--e2 TEXT] [--e3 TEXT]\n"
    "                     [--polygon] [--no-markers] [--compare NAME,...] [--construction T]\n"
    "                     [--basis] [--comb] [--joints] [--length] [--osculating T]\n"
    "                     [--ghost K:X,Y] [--samples] [--curvature] [--analysis]\n"
    "                     [--out FILE] [--write-points FILE]\n"
    "                     [--animate FILE [--frames N] [--delay N]] X,Y ...\n"
    "       telvor-render --help | --version\n"
    "Draws the picture of the Telvor2000 window without a window.\n"
    "  --points FILE\n"
    "                start from the point set in FILE (.tvr; - reads standard input): its\n"
    "                points come first, and the options given here win over its values\n"
    "  --curve NAME  lagrange, newton, bezier, c2-spline, cardinal, beta, b-spline,\n"
    "                piecewise-bezier, or the curve number 1..8 (default: no curve)\n"
    "  --e1 TEXT     the field Alfa,Beta1: (default 1)\n"
    "  --e2 TEXT     the field Beta2: (default 0)\n"
    "  --e3 TEXT     the field Stupen:, the B-spline degree (default 3)\n"
    "  --polygon     draw the control polygon\n"
    "  --no-markers  leave out the numbered point markers\n"
    "  --compare NAME,...\n"
    "                also draw these curves (names as for --curve, or all: every curve\n"
    "                but the current one), each in its own colour under the picture,\n"
    "                with a legend in a panel right of it (the figure grows by 240 pixels)\n"
    "  --construction T\n"
    "                show how the point at T of the curve arises; T from 0 to 1000 in\n"
    "                steps of 0.01, one unit per piece (0..1 for a curve of one piece)\n"
    "  --basis       plot the curve's blending functions in the panel right of the picture\n"
    "  --comb        draw the curvature comb under the picture: at every sample a tooth\n"
    "                along the normal, as long as the curvature times a scale that makes\n"
    "                the longest tooth 60 pixels, and the line through the teeth's ends\n"
    "  --joints      mark every joint of the curve by its continuity (a disc C2, a square\n"
    "                C1, a diamond C0, crosses at a gap, a ring where the tangent\n"
    "                vanishes) and list the classes in the panel right of the picture\n"
    "  --length      write the arc length of the curve and of each piece in the panel\n"
    "  --osculating T\n"
    "                draw the unit tangent and normal and the osculating circle at T (as\n"
    "                for --construction; both at the same T), with the curvature and the\n"
    "                radius in the panel\n"
    "  --ghost K:X,Y draw under the picture, in grey, the curve as it would be with point K\n"
    "                (numbered as its marker) at X,Y, such as where a drag started\n"
    "  --samples     print the sample table: 'segments M', then 'k t X Y' per sample\n"
    "  --curvature   print 'k t kappa' per sample: the signed curvature at the sample from\n"
    "                the construction's derivatives, in the area's coordinates (y downwards),\n"
    "                as --samples prints numbers ('nan' where the curve stops)\n"
    "  --analysis    print 'length L' (the arc length, 6 significant digits), then per joint\n"
    "                between pieces K-1 and K 'joint K CN GM' (N, M from -1 to 2: the highest\n"
    "                continuity and geometric continuity) or 'joint K CN tangent-vanishes';\n"
    "                'joints none' for a curve of one piece\n"
    "  --out FILE    write the picture: PNG, SVG, PDF or a TikZ picture for LaTeX for the\n"
    "                extension .png, .svg, .pdf or .tex, else a 24-bit BMP\n"
    "  --write-points FILE\n"
    "                write the run's point set (points, curve, fields, boxes) as a .tvr file\n"
    "  --animate FILE\n"
    "                write the construction played along t as an animated GIF: frame k\n"
    "                is the picture of --construction k*P/(N-1), rounded to hundredths,\n"
    "                for a curve of P pieces, with the other views as given\n"
    "  --frames N    the animation's number of frames, 2 to 7901 (default 60)\n"
    "  --delay N     how long a frame of the animation shows, in hundredths of a second,\n"
    "                1 to 65535 (default 5; the last frame shows for at least 100)\n"
    "  --help        show this text and exit\n"
    "  --version     show the version and exit\n"
    "  X,Y           control points in placement order, at most 41 in all, each coordinate\n"
    "                within -1000000..1000000\n"
    "Exit status: 0 drawn, 1 construction or file error, 2 wrong arguments or point-set file.\n";

// The usage text is a plain literal and cannot take its numbers from the constants. These
// assertions stop the build when a constant changes, until the text is brought into line.
static_assert(kMostAnimationFrames == 7901, "the usage names the most frames");
static_assert(kFrameDelay == 5 && kLastFrameDelay == 100 && kLongestFrameDelay == 65535,
              "the usage names the delays");

// TELVOR_VERSION must expand to a string literal, because it is joined to its neighbours by
// literal concatenation.
const char* const kRenderVersion = "telvor-render (Telvor2000) " TELVOR_VERSION "\n";

namespace {

// Succeeds only if the whole text is one decimal int. A minus sign is accepted; a plus sign,
// leading blanks, trailing characters, an empty text and a value that does not fit an int all give
// nullopt.
std::optional<int> parseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars ignores the locale and needs no terminating zero, so it can read a slice from the
    // middle of an argument, such as the 3 of 3:120,-45.
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || last != end) {
        return std::nullopt;
    }
    return value;
}

// Splits at the first comma and leaves any other in the second half, where parseInt refuses it:
// 1,2,3 gives 1 and "2,3", hence nullopt. The coordinate limits are not checked here; both callers
// apply withinLimits themselves.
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
int parseHundredths(const std::string& option, const std::string& text) {
    constexpr double kFarthest = 1000;  // beyond every curve's last piece
    double t = 0;
    const char* end = text.data() + text.size();
    // The fixed format takes no exponent: reading 1e3 stops at the e, and the check for leftover
    // characters then refuses it.
    const auto [last, error] = std::from_chars(text.data(), end, t, std::chars_format::fixed);
    // The range is tested as a negated conjunction so that nan, which from_chars can read, fails
    // too; comparing with t < 0 || t > kFarthest would let it through to lround.
    if (text.empty() || error != std::errc() || last != end || !(t >= 0 && t <= kFarthest)) {
        throw UsageError(option + " takes a number from 0 to 1000, not '" + text + "'");
    }
    // kLastRow is 100, so one step of the result is one row of the sample table: 2.5 gives 250,
    // and 0.126 gives 12.6, rounded to 13.
    return static_cast<int>(std::lround(t * kLastRow));
}

// The construction at t and the osculating circle share one t.
void setT(ViewSettings& views, std::optional<int>& given, const std::string& option,
          const std::string& text) {
    // The comparison is made after rounding, so 0.5 and 0.501 both become 50 and count as the same
    // T. The caller keeps given across the whole command line, which makes the check independent
    // of the order of the two options.
    const int hundredths = parseHundredths(option, text);
    if (given && *given != hundredths) {
        throw UsageError("--construction and --osculating take the same T");
    }
    given = hundredths;
    views.hundredths = hundredths;
}

// Both ends of the range belong to it.
bool withinLimits(TPoint p) {
    return p.X >= -kCoordinateLimit && p.X <= kCoordinateLimit && p.Y >= -kCoordinateLimit &&
           p.Y <= kCoordinateLimit;
}

// K:X,Y, point K (as its marker numbers it) at X,Y.
MovedPoint parseGhost(const std::string& text) {
    // For 3:120,-45 the colon is at 1: the text before it gives index 3 and the text after it goes
    // to parsePoint as 120,-45. Without a colon index stays empty, which leaves at empty as well,
    // so one condition below catches every malformed form.
    const std::size_t colon = text.find(':');
    const std::optional<int> index = colon == std::string::npos
                                         ? std::nullopt
                                         : parseInt(std::string_view(text).substr(0, colon));
    const std::optional<TPoint> at =
        index ? parsePoint(text.substr(colon + 1)) : std::optional<TPoint>();
    // The tests for an empty index and an empty place come before the dereferences that rely on
    // them. The number is held only against kMaxPoints here, since the real count of points is not
    // known until RenderScene has merged both sources.
    if (!index || *index < 0 || *index >= kMaxPoints || !at || !withinLimits(*at)) {
        throw UsageError(
            "--ghost takes K:X,Y, a point's number from 0 to 40 and a place within "
            "-1000000..1000000, not '" +
            text + "'");
    }
    return {*index, at->X, at->Y};
}

int parseFrames(const std::string& text) {
    const std::optional<int> frames = parseInt(text);
    // Two is the least because the frames divide the curve into N - 1 steps, as the usage gives
    // it: a single frame would make that divisor zero.
    if (!frames || *frames < 2 || *frames > kMostAnimationFrames) {
        throw UsageError("--frames takes a whole number from 2 to " +
                         std::to_string(kMostAnimationFrames) + ", not '" + text + "'");
    }
    return *frames;
}

int parseDelay(const std::string& text) {
    const std::optional<int> delay = parseInt(text);
    if (!delay || *delay < 1 || *delay > kLongestFrameDelay) {
        throw UsageError("--delay takes a whole number from 1 to " +
                         std::to_string(kLongestFrameDelay) + ", not '" + text + "'");
    }
    return *delay;
}

// Looks the text up as a name first and tries it as a number only if no name matches. Either way
// the result is the number held by the catalogue entry, so callers never see a number without a
// curve.
int parseCurve(const std::string& text) {
    const CurveKind* kind = FindCurve(text);
    if (const std::optional<int> number = parseInt(text); number && !kind) {
        kind = FindCurve(*number);
    }
    if (!kind) {
        throw UsageError("unknown curve '" + text + "'");
    }
    return kind->number;
}

// "all" names every curve: the redraw never compares the current one with itself, whichever it
// turns out to be once the point set and the whole command line are read.
void parseCompared(const std::string& names, ViewSettings& views) {
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = names.find(',', start);
        // On the last name comma is npos, and the huge length that results is cut by substr to the
        // end of the string. With newton,bezier the first round takes 0..5 and sets start to 7,
        // and the second takes the rest and returns.
        const std::string name = names.substr(start, comma - start);
        if (name == "all") {
            for (const CurveKind& kind : Curves()) {
                SetCompared(views, kind.number, true);
            }
        } else {
            SetCompared(views, parseCurve(name), true);
        }
        if (comma == std::string::npos) {
            return;
        }
        start = comma + 1;
    }
}

}  // namespace

RenderOptions ParseRenderOptions(const std::vector<std::string>& args) {
    RenderOptions options;
    // options.frames and options.delay start with defaults, so their values cannot tell whether
    // the option was given; these two flags can.
    bool framesGiven = false;
    bool delayGiven = false;
    std::optional<int> t;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Advances the loop's own index, so the next round starts after the value. Whatever
        // follows the option is taken as its value, even if it begins with two dashes. arg is a
        // reference to the option's element and still names it after the step, in the message and
        // in the calls that pass arg and value() together.
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) {
                throw UsageError(arg + " needs a value");
            }
            return args[++i];
        };
        // Returns at once, so later arguments and the checks after the loop are skipped. Arguments
        // before it have already been parsed, and a malformed one there still throws.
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
            options.noMarkers = true;
        } else if (arg == "--compare") {
            parseCompared(value(), options.views);
        } else if (arg == "--construction") {
            options.views.construction = true;
            setT(options.views, t, arg, value());
        } else if (arg == "--basis") {
            options.views.basis = true;
        } else if (arg == "--comb") {
            options.views.comb = true;
        } else if (arg == "--joints") {
            options.views.joints = true;
        } else if (arg == "--length") {
            options.views.length = true;
        } else if (arg == "--osculating") {
            options.views.osculating = true;
            setT(options.views, t, arg, value());
        } else if (arg == "--ghost") {
            options.views.ghost = true;
            options.views.ghostFrom = parseGhost(value());
        } else if (arg == "--samples") {
            options.samples = true;
        } else if (arg == "--curvature") {
            options.curvature = true;
        } else if (arg == "--analysis") {
            options.analysis = true;
        } else if (arg == "--out") {
            options.out = value();
        } else if (arg == "--points") {
            options.pointsFile = value();
        } else if (arg == "--write-points") {
            options.writePoints = value();
        } else if (arg == "--animate") {
            options.animate = value();
        } else if (arg == "--frames") {
            options.frames = parseFrames(value());
            framesGiven = true;
        } else if (arg == "--delay") {
            options.delay = parseDelay(value());
            // Tried after all option names, so a point with a negative first coordinate, such as
            // -5,10, arrives here although it begins with a dash.
            delayGiven = true;
        } else if (const std::optional<TPoint> point = parsePoint(arg)) {
            if (!withinLimits(*point)) {
                throw UsageError("point " + arg + " lies too far out");
            }
            // Bounds the command line's own points; those of a point-set file are added to the
            // count in RenderScene.
            if (options.points.size() == static_cast<std::size_t>(kMaxPoints)) {
                throw UsageError("at most 41 points");
            }
            options.points.push_back(*point);
        } else {
            throw UsageError("unknown argument '" + arg + "'");
        }
    }
    // Waits until the loop is over so that --frames and --delay may stand before --animate.
    if (framesGiven && !options.animate) {
        throw UsageError("--frames belongs to --animate");
    }
    if (delayGiven && !options.animate) {
        throw UsageError("--delay belongs to --animate");
    }
    return options;
}

// The result serves twice in main: it is the scene that is drawn and the set that --write-points
// saves, so the saved file holds the merged values.
PointSet RenderScene(const RenderOptions& options) {
    PointSet scene;
    if (options.pointsFile) {
        try {
            scene = *options.pointsFile == "-"
                        ? ReadPointSetFromStandardInput()
                        : ReadPointSet(
                              FileName::fromBytes(QByteArray::fromStdString(*options.pointsFile)));
        } catch (const TelvorError& error) {
            // Rethrown as a UsageError so that an unreadable point set ends with status 2, while a
            // TelvorError from drawing or writing ends with 1.
            throw UsageError(WithFullStop(error.what()));
        }
    }
    // Tested before the points are joined: 30 from the file and 12 from the command line make 42
    // and are refused, though each part alone would pass.
    if (scene.points.size() + options.points.size() > static_cast<std::size_t>(kMaxPoints)) {
        throw UsageError("at most 41 points");
    }
    // The order fixes the numbering: with 5 points in the file, the first one of the command line
    // is number 5.
    scene.points.insert(scene.points.end(), options.points.begin(), options.points.end());
    // Must follow the insertion, because the ghost may name a point from either source. parseGhost
    // has refused negative numbers, so the cast keeps the value.
    if (const std::optional<MovedPoint>& ghost = options.views.ghostFrom;
        ghost && static_cast<std::size_t>(ghost->index) >= scene.points.size()) {
        throw UsageError("--ghost names point " + std::to_string(ghost->index) + " of " +
                         std::to_string(scene.points.size()) + " points (numbered from 0)");
    }
    // A field the command line leaves empty keeps the scene's value, which is the file's or,
    // without a file, that of a fresh PointSet.
    scene.curveType = options.curveType.value_or(scene.curveType);
    scene.e1 = options.e1.value_or(scene.e1);
    scene.e2 = options.e2.value_or(scene.e2);
    scene.e3 = options.e3.value_or(scene.e3);
    // The two boxes combine differently because each option works one way: --polygon can only
    // switch the polygon on, and --no-markers can only switch the markers off. A polygon set in
    // the file therefore stays, and so do markers left out there.
    scene.polygon = options.polygon || scene.polygon;
    scene.markers = !options.noMarkers && scene.markers;
    return scene;
}

}  // namespace telvor
