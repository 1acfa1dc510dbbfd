// Where t lies in the sample table: the piece and the row of a t in hundredths.

#include "render/teaching/t_position.h"

#include <gtest/gtest.h>

namespace telvor {
namespace {

struct LocateCase {
    int hundredths;
    int pieces;
    PieceRow expected;
};

TEST(LocateT, GivesThePieceAndRowAndStopsAtTheEnds) {
    const LocateCase cases[] = {
        {0, 1, {0, 0}},     {37, 1, {0, 37}},    {100, 1, {0, 100}},  {250, 3, {2, 50}},
        {200, 3, {2, 0}},   {300, 3, {2, 100}},  {9000, 3, {2, 100}}, {-5, 2, {0, 0}},
        {199, 40, {1, 99}}, {4100, 42, {41, 0}},
    };
    for (const LocateCase& c : cases) {
        const PieceRow at = LocateT(c.hundredths, c.pieces);
        EXPECT_EQ(at.column, c.expected.column) << c.hundredths << " of " << c.pieces;
        EXPECT_EQ(at.row, c.expected.row) << c.hundredths << " of " << c.pieces;
    }
}

}  // namespace
}  // namespace telvor
