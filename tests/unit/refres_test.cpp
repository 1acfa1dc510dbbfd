/*
 * Checks what Refres and DrawCurve draw by handing them a RecordingCanvas, which keeps the calls
 * it receives in order, so a test can compare a whole sequence or count calls of one kind. The
 * state from MakeState carries the points and the curve type, and Refres leaves its results in
 * that same state: SegmentCount and the tables SampleX and SampleY, indexed by row and then by
 * segment. The DrawCurve test skips the construction and fills those tables by hand.
 */
#include "render/refres.h"

#include <gtest/gtest.h>

#include <cfenv>

#include "constructions/catalog.h"
#include "curve_test_support.h"
#include "render/curve_drawing.h"
#include "render/recording_canvas.h"
#include "state/errors.h"
#include "test_support.h"

namespace telvor {
namespace {

using Op = RecordingCanvas::Op;
using Call = RecordingCanvas::Call;
using testing::FillSamples;
using testing::MakeState;

// Counts by kind alone, whatever the colour in use, so lines of the polygon and of the curve land
// in one total; the tests spell out both parts, as in 3u + 100u.
std::size_t countOf(const RecordingCanvas& canvas, Op op) {
    std::size_t n = 0;
    for (const Call& call : canvas.calls) {
        n += call.op == op ? 1 : 0;
    }
    return n;
}

TEST(Refres, ClearsThenDrawsPolygonMarkersAndCurveInThatOrder) {
    auto s = MakeState({{100, 200}, {300, 100}}, kLagrange);
    s->LomCiara = true;
    s->Riad = true;
    RecordingCanvas canvas;
    Refres(*s, canvas);

    // The curve starts at y = 250 because y changes by -100 while x grows by 200 between the
    // points: going back 100 from x = 100 to x = 0 adds 50 to 200. A marker spans 2 to each side
    // of its point, and its number stands 3 to the right and 3 down.
    const std::vector<Call> expectedHead{
        // clear
        Call::brush(kWhite),
        Call::pen(kWhite),
        Call::rectangle(0, 0, 649, 441),
        // polygon: a move to point 0, then a line to point 0 that draws nothing
        Call::brush(kRed),
        Call::pen(kRed),
        Call::moveTo(100, 200),
        Call::lineTo(100, 200),
        Call::lineTo(300, 100),
        // markers
        Call::brush(kOlive),
        Call::pen(kOlive),
        Call::ellipse(98, 198, 102, 202),
        Call::brush(kWhite),
        Call::pen(kBlack),
        Call::textOut(103, 203, "0"),
        Call::brush(kOlive),
        Call::pen(kOlive),
        Call::ellipse(298, 98, 302, 102),
        Call::brush(kWhite),
        Call::pen(kBlack),
        Call::textOut(303, 103, "1"),
        // the curve, the line through both points across the width
        Call::brush(kBlue),
        Call::pen(kBlue),
        Call::moveTo(0, 250),
    };
    // Has to stop the test on failure, since begin() plus the size of the head would run past the
    // end of a shorter recording.
    ASSERT_GE(canvas.calls.size(), expectedHead.size());
    EXPECT_EQ(std::vector<Call>(canvas.calls.begin(), canvas.calls.begin() + expectedHead.size()),
              expectedHead);
    // One blue polyline of 100 segments follows.
    EXPECT_EQ(canvas.calls.size(), expectedHead.size() + 100u);
    // Two lines belong to the polygon, one per point, the rest to the curve.
    EXPECT_EQ(countOf(canvas, Op::LineTo), 2u + 100u);
}

class SameXClash : public ::testing::TestWithParam<CurveNumber> {};

// An interpolation polynomial through two points sharing x is not run at all: it would divide by
// zero. Polygon and markers are still drawn.
TEST_P(SameXClash, StopsTheInterpolationCurveButNotPolygonAndMarkers) {
    auto s = MakeState({{100, 100}, {100, 300}, {400, 200}}, GetParam());
    s->LomCiara = true;
    s->Riad = true;
    s->SegmentCount = 5;  // left by an earlier construction
    // 17 serves as a mark: a construction that ran would overwrite it in column 0, the column of
    // the one segment counted further down.
    FillSamples(*s, 17.0L);
    RecordingCanvas canvas;
    Refres(*s, canvas);
    // Confirms the premise of the test, so that the checks after it cannot pass for another
    // reason.
    ASSERT_TRUE(TwoPointsShareX(s->Points, s->LastIndex));
    // The old count of 5 must not outlive the refused construction, or the samples left over would
    // still count as segments.
    EXPECT_EQ(s->SegmentCount, 0);
    EXPECT_EQ(countOf(canvas, Op::Text), 3u);
    EXPECT_EQ(countOf(canvas, Op::LineTo), 3u);  // the polygon only
    for (int t = 0; t < kSampleRows; ++t) {
        ASSERT_EQ(s->SampleX[t][0], 17.0L);
        ASSERT_EQ(s->SampleY[t][0], 17.0L);
    }

    s->Points[1].X = 101;  // the clash goes away: the curve returns
    RecordingCanvas again;
    Refres(*s, again);
    ASSERT_FALSE(TwoPointsShareX(s->Points, s->LastIndex));
    EXPECT_EQ(s->SegmentCount, 1);
    EXPECT_EQ(countOf(again, Op::LineTo), 3u + 100u);
}

INSTANTIATE_TEST_SUITE_P(InterpolationPolynomials, SameXClash,
                         ::testing::Values(kLagrange, kNewton));

TEST(Refres, CurvesThatAreNoFunctionGraphIgnoreASameXClash) {
    for (int type = kBezier; type <= kPiecewiseBezier; ++type) {
        // Points 0 and 1 share x = 100 here too. Polygon and markers stay switched off, so the
        // lines counted below come from the curve alone.
        auto s = MakeState({{100, 100}, {100, 300}, {400, 200}, {250, 50}}, type);
        RecordingCanvas canvas;
        Refres(*s, canvas);
        ASSERT_TRUE(TwoPointsShareX(s->Points, s->LastIndex));
        // Lower bounds, because the number of segments depends on the curve type; a single segment
        // already gives 100 lines.
        EXPECT_GE(s->SegmentCount, 1) << FindCurve(type)->name;
        EXPECT_GE(countOf(canvas, Op::LineTo), 100u) << FindCurve(type)->name;
    }
}

TEST(Refres, WithoutTwoPointsOrACurveTypeRunsNoConstruction) {
    for (const auto& [points, curveType] :
         {std::pair{std::vector<TPoint>{}, 1}, std::pair{std::vector<TPoint>{{5, 5}}, 1},
          std::pair{std::vector<TPoint>{{5, 5}, {9, 9}}, 0}}) {
        auto s = MakeState(points, curveType);
        // A leftover count that must stay at 3: with too few points or curve type 0 Refres does
        // not touch it, unlike the clash of x values, which sets it to 0.
        s->SegmentCount = 3;
        s->Riad = true;
        RecordingCanvas canvas;
        Refres(*s, canvas);
        EXPECT_EQ(s->SegmentCount, 3);
        // No polygon is switched on, so a line here could only come from the three leftover
        // segments.
        EXPECT_EQ(countOf(canvas, Op::LineTo), 0u);
        EXPECT_EQ(countOf(canvas, Op::Text), points.size());
    }
}

TEST(Refres, PlainWhiteAreaWithNothingChecked) {
    auto s = MakeState({{5, 5}, {50, 60}});
    RecordingCanvas canvas;
    Refres(*s, canvas);
    EXPECT_EQ(canvas.calls, (std::vector<Call>{Call::brush(kWhite), Call::pen(kWhite),
                                               Call::rectangle(0, 0, 649, 441)}));
}

// Flags raised by earlier work, outside any construction, are not the construction's failure.
TEST(Refres, StaleFloatingPointFlagsDoNotBecomeItsMessage) {
    for (int type = kLagrange; type <= kPiecewiseBezier; ++type) {
        auto s = MakeState({{60, 380}, {120, 60}, {250, 400}, {330, 40}}, type);
        RecordingCanvas canvas;
        // These flags are sticky: they stay raised until something clears them, so a construction
        // that tests them without clearing them first would report an error it did not cause.
        std::feraiseexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
        EXPECT_NO_THROW(Refres(*s, canvas)) << FindCurve(type)->name;
        // Leaves no raised flag for the next curve type or for later tests in the process.
        std::feclearexcept(FE_ALL_EXCEPT);
    }
}

// The drawing goes column by column, row by row, and ends at the first sample in that order that
// cannot be rounded, even where a later column has one in an earlier row.
TEST(DrawCurve, EndsAtTheFirstSampleThatCannotBeRoundedKeepingWhatWasDrawn) {
    // One sample to spoil: x chooses between SampleX and SampleY, row and column say where.
    struct Unroundable {
        bool x;
        int row;
        int column;
    };
    struct Case {
        std::vector<Unroundable> samples;
        std::size_t moveTos;
        std::size_t lineTos;
        Call last;
    };
    // In the first case column 0 is drawn whole, 100 lines, and column 1 gets its move and rows 1
    // to 49 before row 50 fails. In the last case column 1 fails at row 0: its pen is already set,
    // but neither its move nor a line follows.
    const Case cases[] = {
        {{{false, 50, 1}}, 2, 100 + 49, Call::lineTo(49, 1)},
        {{{true, 90, 0}, {true, 5, 1}}, 1, 89, Call::lineTo(89, 0)},
        {{{true, 0, 1}, {false, 100, 0}}, 1, 99, Call::lineTo(99, 0)},
        {{{true, 0, 1}}, 1, 100, Call::pen(kBlue)},
    };
    for (const Case& c : cases) {
        auto s = MakeState({{0, 0}, {10, 10}}, kBezier);
        s->SegmentCount = 2;
        for (int k = 0; k < 2; ++k) {
            for (int t = 0; t < kSampleRows; ++t) {
                // The row becomes x and the column y, so the last recorded line names the sample
                // it came from: lineTo(49, 1) is row 49 of column 1.
                s->SampleX[t][k] = t;
                s->SampleY[t][k] = k;
            }
        }
        for (const Unroundable& u : c.samples) {
            (u.x ? s->SampleX : s->SampleY)[u.row][u.column] = 1e30L;
        }
        RecordingCanvas canvas;
        try {
            DrawCurve(*s, canvas);
            // Records the failure without leaving the test, so the counts below are still checked.
            ADD_FAILURE() << "no rounding error";
        } catch (const TelvorError& error) {
            EXPECT_STREQ(error.what(), "Invalid floating point operation");
        }
        EXPECT_EQ(countOf(canvas, Op::MoveTo), c.moveTos) << c.last;
        EXPECT_EQ(countOf(canvas, Op::LineTo), c.lineTos) << c.last;
        EXPECT_EQ(canvas.calls.back(), c.last);
    }
}

}  // namespace
}  // namespace telvor
