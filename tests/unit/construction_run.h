#pragma once

// Support for checking a construction against a plain reference run: what the reference stored,
// in order, and the failure that ended it; and the check that the editor state's sample table
// holds exactly that, with every other cell as it was.

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "curves/curve_catalog.h"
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
};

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

// A reset state with the points, the curve type and the field texts; every sample cell, every
// slot that is not a point, SegmentCount and Degree hold marks.
inline std::unique_ptr<EditorState> MarkedState(const std::vector<TPoint>& points, int curveType,
                                                const std::string& e1, const std::string& e2,
                                                const std::string& e3) {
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
    s->Degree = kUntouchedCount;
    s->E1 = e1;
    s->E2 = e2;
    s->E3 = e3;
    return s;
}

// Runs the construction as the redraw does and gives the message of its failure, or "".
inline std::string RunAndCatch(EditorState& s) {
    try {
        BuildCurve(*FindCurve(s.CurveType), s);
    } catch (const TelvorError& error) {
        return error.what();
    }
    return "";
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

// One coordinate of a point, for references that treat x and y alike.
inline int Coordinate(TPoint p, bool y) {
    return y ? p.Y : p.X;
}

}  // namespace telvor::testing
