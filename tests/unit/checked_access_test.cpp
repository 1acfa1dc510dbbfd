#include <gtest/gtest.h>

#include <memory>

#include "state/editor_state.h"

namespace telvor {
namespace {

// An index just outside a point slot list or the sample table stays inside the state, where
// AddressSanitizer sees nothing: the sanitizer and fuzzing builds must stop there all the same.
TEST(CheckedAccess, AnIndexJustOutsideTheSlotsOrTheTableStopsTheRun) {
#if !defined(_GLIBCXX_ASSERTIONS)
    GTEST_SKIP() << "only the builds with checked containers check the indices";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto s = std::make_unique<EditorState>();
    volatile int beforeFirst = PointSlots::kFirstSlot - 1;
    volatile int afterLast = PointSlots::kLastSlot + 1;
    volatile int afterLastRow = kSampleRows;
    volatile int afterLastColumn = kSampleColumns;
    EXPECT_DEATH(s->Points[beforeFirst].X = 1, "");
    EXPECT_DEATH(s->Points[afterLast].Y = 1, "");
    EXPECT_DEATH(s->SampleX[afterLastRow][0] = 1, "");
    EXPECT_DEATH(s->SampleY[0][afterLastColumn] = 1, "");
#endif
}

}  // namespace
}  // namespace telvor
