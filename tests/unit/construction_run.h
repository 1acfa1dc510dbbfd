#pragma once

// Support for checking a construction against a plain reference run: what the reference stored,
// the failure that ended it and the piece count it set; and the checks that the editor state
// holds exactly that, with every other cell and every point slot as it was.

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "constructions/catalog.h"
#include "state/editor_state.h"
#include "state/errors.h"
#include "test_support.h"

namespace telvor::testing {

// Marks the cells and slots that a run must leave alone.
inline constexpr long double kUntouchedSample = -7777.25L;
inline constexpr TPoint kUntouchedSlot{-31, -37};
inline constexpr int kUntouchedCount = -77;

struct StoredSample {
    int row;
    int column;
    bool isY;
    long double value;
};

struct ReferenceRun {
    std::vector<StoredSample> stored;
    std::string error;  // empty when the run completed
    int segmentCount = kUntouchedCount;

    void store(int row, int column, long double x, long double y) {
        stored.push_back({row, column, false, x});
        stored.push_back({row, column, true, y});
    }

    // Stores the value unless a floating-point failure is pending (see FpuFailure); then the run
    // ends with that failure.
    bool storeUnlessFailed(int row, int column, bool isY, long double value);
};

// The texts of the parameter fields E1, E2 and E3.
struct FieldTexts {
    std::string e1 = kResetE1;
    std::string e2 = kResetE2;
    std::string e3 = kResetE3;
};

// A plain reference: what a construction must do with these points and field texts.
using Reference = ReferenceRun (*)(const std::vector<TPoint>& points, const FieldTexts& fields);

// Where row t lies, written out for the references: the abscissa of a function graph across the
// drawing area, and the parameter u = t / 100 of a piece.
inline double ReferenceAbscissa(int t) {
    return static_cast<double>(0.0L + static_cast<long double>(kDrawingWidth * t) / 100.0L);
}

inline double ReferenceParameter(int t) {
    return static_cast<double>(t / 100.0L);
}

// The references read floating-point failures from the status flags, as the hardware raises
// them; an overflow or a division by zero is what makes a later operation invalid.
inline void ClearFpuFlags() {
    std::feclearexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
}

inline std::string FpuFailure() {
    const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    if (raised & FE_OVERFLOW) {
        return kOverflow;
    }
    if (raised & FE_DIVBYZERO) {
        return kDivisionByZero;
    }
    return raised ? kInvalidOperation : "";
}

inline bool ReferenceRun::storeUnlessFailed(int row, int column, bool isY, long double value) {
    error = FpuFailure();
    if (error.empty()) {
        stored.push_back({row, column, isY, value});
    }
    return error.empty();
}

// A function graph y = p(x) across the drawing area: one column of 101 rows.
template <typename Polynomial>
ReferenceRun ReferenceGraph(Polynomial p) {
    ReferenceRun run;
    run.segmentCount = 1;
    for (int t = 0; t <= 100; ++t) {
        const double x = ReferenceAbscissa(t);
        run.store(t, 0, x, p(x));
    }
    return run;
}

// One coordinate of a point, for references that treat x and y alike.
inline int Coordinate(TPoint p, bool y) {
    return y ? p.Y : p.X;
}

// w[0] c0 + w[1] c1 + w[2] c2 + w[3] c3 for one coordinate c of q[0..3], the running sum
// stored as a double after every term.
inline double ReferenceBlend(const long double (&w)[4], const TPoint* q, bool y) {
    volatile double s = w[0] * Coordinate(q[0], y);
    s = s + w[1] * Coordinate(q[1], y);
    s = s + w[2] * Coordinate(q[2], y);
    s = s + w[3] * Coordinate(q[3], y);
    return s;
}

// A reset state with the points, the curve type and the field texts; every sample cell, every
// slot that is not a point and SegmentCount hold marks.
inline std::unique_ptr<EditorState> MarkedState(const std::vector<TPoint>& points, int curveType,
                                                const FieldTexts& fields = {}) {
    auto s = MakeState({}, curveType);
    for (int slot = PointSlots::kFirstSlot; slot <= PointSlots::kLastSlot; ++slot) {
        s->Points[slot] = kUntouchedSlot;
    }
    AppendPoints(*s, points);
    for (int row = 0; row < kSampleRows; ++row) {
        for (int column = 0; column < kSampleColumns; ++column) {
            s->SampleX[row][column] = kUntouchedSample;
            s->SampleY[row][column] = kUntouchedSample;
        }
    }
    s->SegmentCount = kUntouchedCount;
    s->E1 = fields.e1;
    s->E2 = fields.e2;
    s->E3 = fields.e3;
    return s;
}

// Runs the construction as the redraw does and gives the message of its failure, or "".
inline std::string RunAndCatch(EditorState& s) {
    try {
        BuildCurve(*FindCurve(s.CurveType), InputsOf(s), s);
    } catch (const TelvorError& error) {
        return error.what();
    }
    return "";
}

// A marked state after a run of the construction that must succeed.
inline std::unique_ptr<EditorState> Constructed(const std::vector<TPoint>& points, int curveType,
                                                const FieldTexts& fields = {}) {
    auto s = MarkedState(points, curveType, fields);
    EXPECT_EQ(RunAndCatch(*s), "") << "the construction failed";
    return s;
}

// The control points are in their slots, and every other slot holds the mark: a construction
// writes no slot.
inline ::testing::AssertionResult SlotsHold(const EditorState& s,
                                            const std::vector<TPoint>& points) {
    for (int slot = PointSlots::kFirstSlot; slot <= PointSlots::kLastSlot; ++slot) {
        TPoint want = kUntouchedSlot;
        if (slot >= 0 && slot < static_cast<int>(points.size())) {
            want = points[slot];
        }
        if (!(s.Points[slot] == want)) {
            return ::testing::AssertionFailure()
                   << "slot " << slot << " holds " << s.Points[slot].X << "," << s.Points[slot].Y
                   << ", want " << want.X << "," << want.Y;
        }
    }
    return ::testing::AssertionSuccess();
}

// The table holds the reference's samples bit for bit and the mark everywhere else.
inline ::testing::AssertionResult TableHolds(const EditorState& s, const ReferenceRun& expected) {
    std::vector<std::vector<bool>> written(kSampleRows * 2, std::vector<bool>(kSampleColumns));
    for (const StoredSample& sample : expected.stored) {
        const long double actual = sample.isY ? s.SampleY[sample.row][sample.column]
                                              : s.SampleX[sample.row][sample.column];
        if (!SameBits(actual, sample.value)) {
            return ::testing::AssertionFailure()
                   << (sample.isY ? "y" : "x") << " of row " << sample.row << ", column "
                   << sample.column << ": " << static_cast<double>(actual) << ", want "
                   << static_cast<double>(sample.value);
        }
        written[sample.row * 2 + sample.isY][sample.column] = true;
    }
    for (int row = 0; row < kSampleRows; ++row) {
        for (int column = 0; column < kSampleColumns; ++column) {
            for (int isY = 0; isY < 2; ++isY) {
                const long double actual = isY ? s.SampleY[row][column] : s.SampleX[row][column];
                if (!written[row * 2 + isY][column] && !SameBits(actual, kUntouchedSample)) {
                    return ::testing::AssertionFailure() << (isY ? "y" : "x") << " of row " << row
                                                         << ", column " << column << " was written";
                }
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// Whether the whole text is a number in the C form, as the references read them.
inline bool IsNumber(const char* text) {
    char* end = nullptr;
    std::strtod(text, &end);
    return end != text && *end == '\0';
}

// Whether column k holds the same samples, bit for bit, in both states.
inline bool SameColumn(const EditorState& a, const EditorState& b, int k) {
    for (int row = 0; row < kSampleRows; ++row) {
        if (!SameBits(a.SampleX[row][k], b.SampleX[row][k]) ||
            !SameBits(a.SampleY[row][k], b.SampleY[row][k])) {
            return false;
        }
    }
    return true;
}

// A plain decimal text for a real in [lo, hi] with 0 to 6 digits after the point.
inline std::string RandomRealText(std::mt19937& rng, double lo, double hi) {
    const double value = std::uniform_real_distribution<double>(lo, hi)(rng);
    const int digits = std::uniform_int_distribution<int>(0, 6)(rng);
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    return text;
}

// Random points anywhere in the drawing area, shared x allowed.
inline std::vector<TPoint> AnyPoints(std::mt19937& rng, int count) {
    return RandomPoints(rng, count, false);
}

}  // namespace telvor::testing
