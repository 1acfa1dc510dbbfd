// The teaching views' arithmetic and their place in the redraw: the point at t of every
// construction is its sample bit for bit, the views read the state without writing it, and with
// nothing to show they draw nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "construction_run.h"
#include "constructions/catalog.h"
#include "render/recording_canvas.h"
#include "render/refres.h"
#include "render/teaching/construction_drawing.h"

namespace telvor {
namespace {

using namespace testing;
using Call = RecordingCanvas::Call;
using Op = RecordingCanvas::Op;

// The point that the construction view computes at row `row` of piece `column`.
PlanePoint pointAt(const EditorState& s, int column, int row) {
    return FindCurve(s.CurveType)->at(InputsOf(s), column, row).point;
}

struct PointAtRow {
    const char* name;
    CurveNumber curve;
    int fewest;                                          // points
    FieldTexts (*fields)(std::mt19937& rng, int count);  // random field texts
    bool distinctX;
    friend void PrintTo(const PointAtRow& row, std::ostream* os) { *os << row.name; }
};

FieldTexts resetFields(std::mt19937&, int) {
    return {};
}

FieldTexts tension(std::mt19937& rng, int) {
    return {RandomRealText(rng, -2, 3)};
}

FieldTexts shape(std::mt19937& rng, int) {
    std::string beta1 = RandomRealText(rng, 0, 3);
    return {beta1, RandomRealText(rng, 0, 12)};
}

// Beta1 kept small enough that a chain of 38 pieces stays within the extended range.
FieldTexts chainShape(std::mt19937& rng, int) {
    std::string beta1 = RandomRealText(rng, 0, 1.5);
    return {beta1, RandomRealText(rng, 0, 3)};
}

FieldTexts degree(std::mt19937& rng, int) {
    return {kResetE1, kResetE2, std::to_string(std::uniform_int_distribution<int>(0, 40)(rng))};
}

const PointAtRow kPointAtRows[] = {
    {"Lagrange", kLagrange, 2, resetFields, true},
    {"Newton", kNewton, 2, resetFields, true},
    {"Bezier", kBezier, 2, resetFields, false},
    {"C2Spline", kC2Spline, 2, resetFields, false},
    {"Cardinal", kCardinal, 2, tension, false},
    {"BetaSpline", kBetaSpline, 2, shape, false},
    {"BSpline", kBSpline, 2, degree, false},
    {"PiecewiseBezier", kPiecewiseBezier, 4, chainShape, false},
};

class PointAtT : public ::testing::TestWithParam<PointAtRow> {};

// Over random point sets of every size and random field texts: every row of a curve of one piece,
// and the ends, row 37 and two random rows of every piece of the others.
TEST_P(PointAtT, IsTheConstructionsSampleBitForBit) {
    const PointAtRow& c = GetParam();
    std::mt19937 rng(20261230);
    std::uniform_int_distribution<int> anyRow(1, 99);
    for (int count = c.fewest; count <= kMaxPoints; ++count) {
        const std::vector<TPoint> points = RandomPoints(rng, count, c.distinctX);
        const FieldTexts fields = c.fields(rng, count);
        const auto s = Constructed(points, c.curve, fields);
        for (int column = 0; column < s->SegmentCount; ++column) {
            std::vector<int> rows{0, 37, 100, anyRow(rng), anyRow(rng)};
            if (s->SegmentCount == 1) {
                rows.clear();
                for (int row = 0; row < kSampleRows; ++row) {
                    rows.push_back(row);
                }
            }
            for (const int row : rows) {
                const PlanePoint at = pointAt(*s, column, row);
                ASSERT_TRUE(SameBits(at.x, s->SampleX[row][column]) &&
                            SameBits(at.y, s->SampleY[row][column]))
                    << count << " points, fields '" << fields.e1 << "', '" << fields.e2 << "', '"
                    << fields.e3 << "', piece " << column << ", row " << row;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllCurves, PointAtT, ::testing::ValuesIn(kPointAtRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The strokes drawn: each move followed by its lines, as the number of lines.
std::vector<int> strokes(const std::vector<Call>& calls) {
    std::vector<int> segments;
    for (const Call& call : calls) {
        if (call.op == Op::MoveTo) {
            segments.push_back(0);
        } else if (call.op == Op::LineTo) {
            ++segments.back();
        }
    }
    return segments;
}

// The calls between the clearing of the area and the control polygon's red.
std::vector<Call> underThePicture(const std::vector<Call>& calls) {
    const auto polygon = std::find(calls.begin(), calls.end(), Call::brush(kRed));
    return {calls.begin() + 3, polygon};
}

TEST(ConstructionAtT, BezierLevelsShrinkByOneSegmentDownToThePointOfRow37) {
    const std::vector<TPoint> points{{40, 400},  {100, 60}, {250, 420}, {330, 30},
                                     {470, 380}, {560, 90}, {630, 300}};
    auto s = MakeState(points, kBezier);
    s->LomCiara = true;
    s->Views.construction = true;
    s->Views.hundredths = 37;
    RecordingCanvas canvas;
    Refres(*s, canvas);

    const std::vector<Call> construction = underThePicture(canvas.calls);
    EXPECT_EQ(strokes(construction), (std::vector<int>{5, 4, 3, 2, 1}));
    const Call& dot = construction.back();
    ASSERT_EQ(dot.op, Op::Ellipse);
    EXPECT_EQ(dot.a + 3, std::llrint(s->SampleX[37][0]));
    EXPECT_EQ(dot.b + 3, std::llrint(s->SampleY[37][0]));
    EXPECT_EQ(dot.c - 4, dot.a + 3);
    EXPECT_EQ(dot.d - 4, dot.b + 3);
}

// Views that show everything, over every curve type.
ViewSettings allViews(int hundredths) {
    ViewSettings views;
    for (const CurveKind& kind : Curves()) {
        SetCompared(views, kind.number, true);
    }
    views.construction = true;
    views.hundredths = hundredths;
    views.basis = true;
    return views;
}

TEST(TeachingViews, ReadTheStateAndNeverWriteIt) {
    std::mt19937 rng(4242);
    for (int type = kLagrange; type <= kPiecewiseBezier; ++type) {
        const std::vector<TPoint> points = RandomPoints(rng, 9, true);
        auto plain = MarkedState(points, type);
        auto viewed = MarkedState(points, type);
        viewed->Views = allViews(345);
        RecordingCanvas a;
        RecordingCanvas b;
        Refres(*plain, a);
        Refres(*viewed, b);
        const char* name = FindCurve(type)->name;
        EXPECT_EQ(viewed->SegmentCount, plain->SegmentCount) << name;
        for (int slot = PointSlots::kFirstSlot; slot <= PointSlots::kLastSlot; ++slot) {
            ASSERT_TRUE(viewed->Points[slot] == plain->Points[slot]) << name << " slot " << slot;
        }
        for (int row = 0; row < kSampleRows; ++row) {
            for (int column = 0; column < kSampleColumns; ++column) {
                ASSERT_TRUE(SameBits(viewed->SampleX[row][column], plain->SampleX[row][column]) &&
                            SameBits(viewed->SampleY[row][column], plain->SampleY[row][column]))
                    << name << " row " << row << " column " << column;
            }
        }
        // The plain picture is all there, the views' drawing around it.
        const auto plainStart =
            std::search(b.calls.begin(), b.calls.end(), a.calls.begin() + 3, a.calls.end());
        EXPECT_NE(plainStart, b.calls.end()) << name;
    }
}

// Comparing a curve with itself, or a construction view or plot of no curve, shows nothing: the
// calls are those of the plain redraw.
TEST(TeachingViews, WithNothingToShowDrawNothing) {
    for (int type = kNoCurve; type <= kPiecewiseBezier; ++type) {
        for (const std::vector<TPoint>& points :
             {std::vector<TPoint>{}, std::vector<TPoint>{{50, 60}},
              std::vector<TPoint>{{50, 60}, {50, 300}, {400, 200}}}) {
            auto plain = MakeState(points, type);
            plain->LomCiara = plain->Riad = true;
            auto viewed = MakeState(points, type);
            viewed->LomCiara = viewed->Riad = true;
            const bool curveDrawn = type >= kBezier && points.size() >= 2;
            if (type != kNoCurve) {
                SetCompared(viewed->Views, type, true);
            }
            viewed->Views.construction = !curveDrawn;
            viewed->Views.basis = !curveDrawn;
            RecordingCanvas a;
            RecordingCanvas b;
            Refres(*plain, a);
            Refres(*viewed, b);
            EXPECT_EQ(b.calls, a.calls) << "type " << type << ", " << points.size() << " points";
        }
    }
}

// Points whose constructions reach far beyond the pixels' range: the views leave out what has
// no pixel and never fail.
TEST(ConstructionAtT, LeavesOutWhatLiesBeyondThePixels) {
    std::vector<TPoint> far;
    for (int i = 0; i < kMaxPoints; ++i) {
        far.push_back({12 + 15 * i, 20 + (i * 157) % 401});
    }
    for (int type = kLagrange; type <= kPiecewiseBezier; ++type) {
        auto s = Constructed(far, type, {"1", "0", "3"});
        for (int hundredths = 0; hundredths <= 100 * s->SegmentCount; hundredths += 50) {
            s->Views.hundredths = hundredths;
            RecordingCanvas canvas;
            EXPECT_NO_THROW(DrawConstruction(*s, ConstructPointAtT(*s), canvas))
                << FindCurve(type)->name;
        }
    }
}

}  // namespace
}  // namespace telvor
