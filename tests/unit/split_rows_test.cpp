#include "parallel/split_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Every row runs once, in blocks of consecutive rows; no more than 8 calls, so that claiming
// blocks stays cheap beside their rows.
TEST(SplitRows, RunsEveryRowOnceInBlocks) {
    for (const int rows : {0, 1, 2, 7, 8, 9, 101}) {
        std::vector<std::atomic<int>> runs(static_cast<std::size_t>(rows));
        std::atomic<int> calls{0};
        std::atomic<int> emptyCalls{0};
        SplitRows(rows, [&](int first, int end) {
            ++calls;
            emptyCalls += first >= end ? 1 : 0;
            for (int row = first; row < end; ++row) {
                ++runs[static_cast<std::size_t>(row)];
            }
        });
        EXPECT_LE(calls, 8) << rows << " rows";
        EXPECT_EQ(emptyCalls, 0) << rows << " rows";
        for (int row = 0; row < rows; ++row) {
            EXPECT_EQ(runs[static_cast<std::size_t>(row)], 1) << "row " << row << " of " << rows;
        }
    }
}

// Whichever thread runs a block, its floating-point errors are pending on the calling thread
// afterwards, and the message is chosen from all blocks' in the usual order.
TEST(SplitRows, ErrorsOfAllBlocksArePendingForTheCaller) {
    struct Case {
        int lowerRow;  // where a low row fails, or -1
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

// Blocks that throw: the lowest one's exception comes out, and only once every block has run.
TEST(SplitRows, RethrowsTheLowestBlocksExceptionOnceAllAreDone) {
    for (const int firstThrowingRow : {0, 40, 100}) {
        std::atomic<int> rowsRun{0};
        try {
            SplitRows(101, [&](int first, int end) {
                rowsRun += end - first;
                if (end > firstThrowingRow) {
                    throw std::runtime_error(std::to_string(std::max(first, firstThrowingRow)));
                }
            });
            ADD_FAILURE() << "nothing thrown";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), std::to_string(firstThrowingRow));
        }
        EXPECT_EQ(rowsRun, 101) << firstThrowingRow;
    }
}

}  // namespace
}  // namespace telvor
