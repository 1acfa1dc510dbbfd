// The analysis views' computations: the comb's scale, the osculating circle against the closed
// form of a parabola, the joints' classes and places, the panel's words, and the circle cut to
// the area.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "constructions/catalog.h"
#include "constructions/reasons.h"
#include "parabola_through.h"
#include "render/refres.h"
#include "render/teaching/analysis_views.h"
#include "render/teaching/analysis_words.h"
#include "render/teaching/circle_clipping.h"
#include "render/teaching/teaching_views.h"
#include "test_support.h"

namespace telvor {
namespace {

using testing::MakeState;

// Six points give the C2 spline the five pieces and four joints that the panel test counts, so
// adding or dropping a point changes those numbers too.
const std::vector<TPoint> kWave{{60, 380}, {150, 90},  {280, 330},
                                {380, 60}, {500, 300}, {600, 120}};

// Runs the construction without drawing, so a test can read the samples and pass the state to
// AnalyseForViews. The views are set before RunConstruction. The curve's name must be one the
// catalogue knows, because the lookup's result is dereferenced directly. `e3` is the text of the
// E3 field, which the joints test varies as the degree of the B-spline.
std::unique_ptr<EditorState> constructed(const std::vector<TPoint>& points, const char* curve,
                                         const ViewSettings& views, const char* e3 = "3") {
    auto s = MakeState(points, FindCurve(curve)->number);
    s->E3 = e3;
    s->Views = views;
    RunConstruction(*s);
    return s;
}

long double distance(PlanePoint a, PlanePoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The longest tooth is 60 pixels at 100 percent and follows the slider; each tooth stands on its
// sample and along the normal, whatever the curve.
TEST(AnalysisViews, TheLongestToothFollowsTheCombsScale) {
    for (const char* curve : {"bezier", "b-spline", "cardinal", "lagrange", "piecewise-bezier"}) {
        for (const int percent : {100, 50, 250}) {
            ViewSettings views;
            views.comb = true;
            views.combPercent = percent;
            const auto s = constructed(kWave, curve, views);
            const AnalysisViews analysis = AnalyseForViews(*s);
            ASSERT_EQ(static_cast<int>(analysis.comb.size()), s->SegmentCount) << curve;
            // One maximum is kept over all pieces, because the scale belongs to the whole curve: a
            // piece of gentle bends may have only short teeth.
            long double longest = 0;
            for (std::size_t k = 0; k < analysis.comb.size(); ++k) {
                const CombPiece& piece = analysis.comb[k];
                ASSERT_EQ(piece.bases.size(), static_cast<std::size_t>(kSampleRows));
                ASSERT_EQ(piece.tips.size(), piece.bases.size());
                for (int row = 0; row < kSampleRows; ++row) {
                    // Compared exactly, without a tolerance: a base has to be the sample itself,
                    // not a point computed anew near it.
                    EXPECT_EQ(piece.bases[row].x, s->SampleX[row][k]);
                    EXPECT_EQ(piece.bases[row].y, s->SampleY[row][k]);
                    longest = std::max(longest, distance(piece.bases[row], piece.tips[row]));
                }
            }
            // 50 percent gives 30 pixels and 250 percent gives 150.
            EXPECT_NEAR(longest, 60.0L * percent / 100, 1e-9L) << curve << " " << percent;
        }
    }
}

// y = a x^2 + b x + c through three points: at every t its curvature 2a / (1 + s^2)^(3/2) with
// s = 2 a x + b, the centre of curvature (x - s (1 + s^2) / 2a, y + (1 + s^2) / 2a), and the
// comb's teeth pointing away from that centre.
TEST(AnalysisViews, OsculatingCircleOfAParabola) {
    // The chords' slopes are 250/200 = 1.25 and -200/250 = -0.8, so a = (-0.8 - 1.25) / 450, about
    // -0.00456. The curvature is therefore negative throughout, and at the vertex, where the slope
    // is 0, the radius is 1 / |2a|, about 110 pixels.
    const std::vector<TPoint> points{{100, 100}, {300, 350}, {550, 150}};
    const testing::Parabola parabola = testing::ParabolaThrough(points);
    const long double a = parabola.a, b = parabola.b;
    for (const int hundredths : {0, 13, 40, 50, 77, 100}) {
        ViewSettings views;
        views.osculating = true;
        views.comb = true;
        views.hundredths = hundredths;
        const auto s = constructed(points, "lagrange", views);
        const AnalysisViews analysis = AnalyseForViews(*s);
        ASSERT_TRUE(analysis.osculating);
        const OsculatingAt& at = *analysis.osculating;
        // The curve is a single piece, so its samples are in column 0 and the hundredths of t
        // serve directly as the row; 0 and 100 are its two ends.
        const long double x = s->SampleX[hundredths][0];
        EXPECT_EQ(at.point.x, x);
        const long double slope = 2 * a * x + b;
        const long double rise = 1 + slope * slope;
        // Keeps the sign of a, so the next check covers the direction of the bend as well as its
        // size. The tolerance is relative because the values are at most about 0.009.
        const long double kappa = 2 * a / std::pow(rise, 1.5L);
        EXPECT_NEAR(at.curvature, kappa, 1e-9L * std::fabs(kappa)) << hundredths;
        // The radius drops the sign of the curvature, so the centre comes out right only if the
        // normal itself points towards it, whichever way the curve bends.
        const long double radius = 1 / std::fabs(at.curvature);
        const PlanePoint centre{at.point.x + radius * at.normal.x,
                                at.point.y + radius * at.normal.y};
        EXPECT_NEAR(centre.x, x - slope * rise / (2 * a), 1e-6L) << hundredths;
        EXPECT_NEAR(centre.y, at.point.y + rise / (2 * a), 1e-6L) << hundredths;
        // The distance from the origin is the tangent's length, so this checks for a unit vector.
        EXPECT_NEAR(distance({0, 0}, at.tangent), 1, 1e-15L);
        EXPECT_NEAR(at.tangent.x * at.normal.x + at.tangent.y * at.normal.y, 0, 1e-15L);
        const PlanePoint tip = analysis.comb[0].tips[hundredths];
        // The tooth's base is on the circle, exactly one radius from the centre, so a tip farther
        // away than that lies outside the circle.
        EXPECT_GT(distance(tip, centre), radius) << "the tooth points away from the centre";
    }
}

// Each joint is marked where its two pieces meet, with the class the analysis gives it; a curve
// of one piece has none.
TEST(AnalysisViews, JointsLieWhereThePiecesMeet) {
    struct JointCase {
        const char* curve;
        const char* e3;
        int c;
    };
    // For the B-spline the expected class is the degree less one, from -1 (a gap) at degree 0 to 2
    // at degree 3. The Bezier row's 0 is never compared, since that curve has no joints to loop
    // over.
    for (const JointCase& c : std::vector<JointCase>{{"b-spline", "0", -1},
                                                     {"b-spline", "1", 0},
                                                     {"b-spline", "2", 1},
                                                     {"b-spline", "3", 2},
                                                     {"c2-spline", "3", 2},
                                                     {"bezier", "3", 0}}) {
        ViewSettings views;
        views.joints = true;
        const auto s = constructed(kWave, c.curve, views, c.e3);
        const AnalysisViews analysis = AnalyseForViews(*s);
        const std::size_t expected = std::string(c.curve) == "bezier" ? 0 : s->SegmentCount - 1;
        // Has to stop the test on a mismatch: the loop reads column k + 1 of the samples, which is
        // a piece of the curve only while there is one joint fewer than pieces.
        ASSERT_EQ(analysis.joints.size(), expected) << c.curve << " " << c.e3;
        for (std::size_t k = 0; k < analysis.joints.size(); ++k) {
            const JointMark& joint = analysis.joints[k];
            EXPECT_EQ(joint.end.x, s->SampleX[kLastRow][k]);
            EXPECT_EQ(joint.start.y, s->SampleY[0][k + 1]);
            EXPECT_EQ(joint.continuity.c, c.c) << c.curve << " " << c.e3 << " joint " << k + 1;
            // Checks both directions at once: the two ends are more than a pixel apart at a gap,
            // and no more than that at any other joint.
            EXPECT_EQ(distance(joint.end, joint.start) > 1, c.c < 0);
        }
    }
}

// The panel's words: the length and every piece's, the joints' classes, the curvature at t; why
// there are none without a curve or after a failure; nothing while only the comb or the ghost
// are on.
TEST(AnalysisViews, ThePanelSaysWhatTheViewsMeasure) {
    ViewSettings all;
    all.joints = all.length = all.osculating = true;
    // Halfway along the second piece, as each piece takes 100 hundredths.
    all.hundredths = 150;
    const auto s = constructed(kWave, "c2-spline", all);
    const AnalysisViews analysis = AnalyseForViews(*s);
    const std::optional<AnalysisPanel> panel = AnalysisPanelOf(*s, analysis, nullptr);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->reason, nullptr);
    ASSERT_TRUE(panel->length && panel->joints && panel->curvatureAtT);
    EXPECT_EQ(panel->pieceLengths.size(), 5u);
    EXPECT_EQ(panel->joints->size(), 4u);
    long double sum = 0;
    for (const long double piece : panel->pieceLengths) {
        sum += piece;
    }
    EXPECT_NEAR(*panel->length, sum, 1e-12L * sum);
    // Exact, because the panel is to pass on the analysis's value rather than work out its own.
    EXPECT_EQ(*panel->curvatureAtT, analysis.osculating->curvature);

    ViewSettings onlyPicture;
    onlyPicture.comb = onlyPicture.ghost = true;
    // The analysis passed in is that of `s`, with joints and curvature present, so the missing
    // panel must follow from the views of the state and not from a lack of measurements.
    EXPECT_FALSE(AnalysisPanelOf(*constructed(kWave, "c2-spline", onlyPicture), AnalyseForViews(*s),
                                 nullptr));

    auto none = MakeState(kWave, kNoCurve);
    none->Views = all;
    EXPECT_STREQ(TeachingViews(*none).panel().analysis->reason, kNoCurveChosen);
    auto failing = MakeState(kWave, kCardinal);
    failing->Views = all;
    failing->E1 = "x";
    // No redraw is run here; the error code is handed over directly, and the panel must give that
    // code's reason.
    EXPECT_STREQ(FailedRedrawPanel(*failing, ErrorCode::InvalidConversion).analysis->reason,
                 ReasonOf(ErrorCode::InvalidConversion));
}

JointContinuity joint(int c, int g, bool vanishes = false) {
    JointContinuity j;
    j.c = c;
    j.g = g;
    j.tangentVanishes = vanishes;
    return j;
}

struct WordsCase {
    const char* name;
    AnalysisPanel panel;
    std::vector<std::string> lines;
};

// The total is summed from the pieces, so the two agree as in a real panel. The loop must come
// before the move, which leaves `pieces` without its values.
AnalysisPanel lengths(std::vector<Extended> pieces, const char* separator = ".") {
    AnalysisPanel panel;
    Extended sum = 0;
    for (const Extended piece : pieces) {
        sum += piece;
    }
    panel.length = sum;
    panel.pieceLengths = std::move(pieces);
    panel.decimalSeparator = separator;
    return panel;
}

// An empty list still sets `joints`, which differs from leaving it unset: it yields the line about
// a single polynomial instead of no line.
AnalysisPanel withJoints(std::vector<JointContinuity> joints) {
    AnalysisPanel panel;
    panel.joints = std::move(joints);
    return panel;
}

AnalysisPanel withCurvature(Extended kappa, const char* separator = ".") {
    AnalysisPanel panel;
    panel.curvatureAtT = kappa;
    panel.decimalSeparator = separator;
    return panel;
}

// The length is set on purpose, to show that a reason suppresses the measures: the expected output
// has no line for it.
AnalysisPanel because(const char* reason) {
    AnalysisPanel panel;
    panel.reason = reason;
    panel.length = 5;
    return panel;
}

TEST(AnalysisWords, SayEachMeasureInItsLine) {
    // Numbers keep six significant digits, so 1234.5678 becomes 1234.57 and the sum 98765.4322
    // becomes 98765,4. The radius is the reciprocal of the curvature without its sign: 1 / 0.0125
    // = 80. A gap or a vanishing tangent takes the place of the G class.
    const std::vector<WordsCase> cases{
        {"one piece: no list of pieces", lengths({1234.5678L}), {"Dlzka krivky: 1234.57"}},
        {"pieces, six digits each, the window's separator",
         lengths({0.000123456789L, 98765.4321L}, ","),
         {"Dlzka krivky: 98765,4", "  usek 1: 0,000123457", "  usek 2: 98765,4"}},
        {"one polynomial", withJoints({}), {"Spoje: ziadne, krivka je jeden polynom"}},
        {"every kind of joint",
         withJoints({joint(2, 2), joint(0, 1), joint(-1, -1), joint(1, -1, true)}),
         {"Spojitost v spojoch:", "  spoj 1: C2 G2", "  spoj 2: C0 G1", "  spoj 3: C-1 (medzera)",
          "  spoj 4: C1, dotycnica v spoji zanika"}},
        {"curvature and radius",
         withCurvature(-0.0125L, ","),
         {"Krivost v t: -0,0125, polomer 80"}},
        {"a straight line", withCurvature(0), {"Krivost v t: 0, polomer nekonecny"}},
        {"the speed is zero", withCurvature(NAN), {"Krivost v t: neurcena, rychlost je 0"}},
        {"no curve: the reason alone", because(kNoCurveChosen), {"Rozbor: ziadna krivka"}},
    };
    for (const WordsCase& c : cases) {
        EXPECT_EQ(AnalysisLines(c.panel, SourceText), c.lines) << c.name;
    }
    // The words go through the translation; the numbers do not.
    const Translate shout = [](const char*, const char* source) {
        // Ignores the key and brackets the source text, so the expected line shows which parts
        // were translated, each separately, and which were added afterwards.
        return std::string("<") + source + ">";
    };
    EXPECT_EQ(AnalysisLines(withCurvature(0.5L), shout),
              std::vector<std::string>{"<Krivost v t>: 0.5, <polomer> 2"});
}

struct CircleCase {
    const char* name;
    PlanePoint centre;
    long double radius;
    std::size_t arcs;         // how many arcs lie in the box, cut where the angle starts again
    long double inBoxLength;  // their length in all, 0 for none
};

TEST(CircleInBox, KeepsTheArcsInTheBoxOnly) {
    const PlaneBox box{0, 0, 649, 441};
    const long double pi = std::acos(-1.0L);
    // The circle of radius 2000 clears the box because the farthest corner is only about 424 from
    // its centre. The one of a million has its top at y = 220 and drops only 324.5² / 2000000,
    // about 0.05 pixels, by the box's sides, hence a length close to the width of 649.
    const std::vector<CircleCase> cases{
        {"inside", {300, 200}, 50, 1, 2 * pi * 50},
        {"through the left edge: its right half, across the angle 0", {0, 200}, 100, 2, pi * 100},
        {"a corner's quarter", {0, 0}, 100, 1, pi * 50},
        {"around the box", {300, 200}, 2000, 0, 0},
        {"beside the box", {-500, 200}, 100, 0, 0},
        {"a million pixels: nearly the chord through the box", {324.5L, 1e6L + 220}, 1e6L, 1, 649},
    };
    for (const CircleCase& c : cases) {
        // The last argument is the longest chord allowed, in pixels, as checked below.
        const std::vector<Polyline> arcs = CircleInBox(c.centre, c.radius, box, 2);
        EXPECT_EQ(arcs.size(), c.arcs) << c.name;
        long double length = 0;
        std::size_t vertices = 0;
        for (const Polyline& arc : arcs) {
            for (std::size_t i = 0; i < arc.size(); ++i) {
                const PlanePoint p = arc[i];
                EXPECT_NEAR(distance(p, c.centre), c.radius, 1e-9L * c.radius) << c.name;
                EXPECT_TRUE(p.x >= -1e-6L && p.x <= 649 + 1e-6L && p.y >= -1e-6L &&
                            p.y <= 441 + 1e-6L)
                    << c.name << ": " << p.x << "," << p.y;
                if (i > 0) {
                    const long double chord = distance(arc[i - 1], p);
                    EXPECT_LE(chord, 2 + 1e-9L) << c.name;
                    length += chord;
                }
            }
            vertices += arc.size();
        }
        // Chords fall slightly short of their arc, hence the relative part; the half pixel leaves
        // a margin where the expected length is 0.
        EXPECT_NEAR(length, c.inBoxLength, 1e-3L * c.inBoxLength + 0.5L) << c.name;
        // Chords of 2 pixels around the whole circle of a million would take over three million
        // vertices, so this bound holds only if the part outside the box is not generated.
        EXPECT_LT(vertices, 2000u) << c.name;
    }
}

}  // namespace
}  // namespace telvor
