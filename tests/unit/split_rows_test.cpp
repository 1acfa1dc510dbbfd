#include "curves/split_rows.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cfenv>
#include <stdexcept>
#include <string>
#include <vector>

#include "fpu_test_support.h"
#include "state/errors.h"
#include "state/fpu.h"

namespace telvor {
namespace {

using namespace testing;

TEST(SplitRows, RunsEveryRowOnceInTwoHalves) {
    for (const int rows : {0, 1, 2, 101}) {
        std::vector<std::atomic<int>> runs(static_cast<std::size_t>(rows));
        std::atomic<int> calls{0};
        SplitRows(rows, [&](int first, int end) {
            ++calls;
            for (int row = first; row < end; ++row) {
                ++runs[static_cast<std::size_t>(row)];
            }
        });
        EXPECT_EQ(calls, 2) << rows << " rows";
        for (int row = 0; row < rows; ++row) {
            EXPECT_EQ(runs[static_cast<std::size_t>(row)], 1) << "row " << row << " of " << rows;
        }
    }
}

// Whichever thread runs a half, its floating-point errors are pending on the calling thread
// afterwards, and the message is chosen from both halves' in the usual order.
TEST(SplitRows, ErrorsOfBothHalvesArePendingForTheCaller) {
    struct Case {
        int lowerRow;  // where the lower half fails, or -1
        int upperRow;
        const char* message;
    };
    const auto failing = [](int row, int lowerRow, int upperRow) {
        volatile double stored = 0;
        if (row == lowerRow) {
            stored = static_cast<double>(zero / zero);
        }
        if (row == upperRow) {
            stored = static_cast<double>(huge * huge);
        }
        (void)stored;
    };
    for (const Case& c : {Case{-1, -1, ""}, Case{-1, 90, kOverflow},
                          Case{10, -1, kInvalidOperation}, Case{10, 90, kOverflow}}) {
        ClearFpuErrors();
        SplitRows(101, [&](int first, int end) {
            for (int row = first; row < end; ++row) {
                failing(row, c.lowerRow, c.upperRow);
            }
        });
        EXPECT_EQ(PendingFpuError(), c.message) << c.lowerRow << ", " << c.upperRow;
    }
}

TEST(SplitRows, RethrowsTheLowerHalfsExceptionFirstOnceBothAreDone) {
    for (const bool lowerThrows : {false, true}) {
        std::atomic<int> finished{0};
        try {
            SplitRows(101, [&](int first, int) {
                const bool lower = first == 0;
                ++finished;
                if (lower ? lowerThrows : true) {
                    throw std::runtime_error(lower ? "lower" : "upper");
                }
            });
            ADD_FAILURE() << "nothing thrown";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), lowerThrows ? "lower" : "upper");
        }
        EXPECT_EQ(finished, 2);
    }
}

}  // namespace
}  // namespace telvor
