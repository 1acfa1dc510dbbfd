/*
 * Checks the editing of the point list in the editor state: reset, append, click, delete, drag and
 * preview. LastIndex is the index of the last point and -1 for an empty list; slots beyond it keep
 * old values, which some tests rely on. Dragging runs as pick up, move, optionally return, then
 * put down, with DragIndex and the saved position as its memory between calls. Most tests change
 * the state through these functions and then look at LastIndex and the slots.
 */
#include "state/point_editing.h"

#include <gtest/gtest.h>
#include <stdexcept>

#include "constructions/catalog.h"
#include "test_support.h"

namespace telvor {
namespace {

using testing::MakeState;

TEST(StateReset, GivesTheStartValuesAndLeavesTheRest) {
    auto s = MakeState({{1, 2}, {3, 4}}, kCardinal);
    // These fields are set away from their start values first, so the reset has something to undo.
    s->SegmentCount = 7;
    s->DragIndex = 1;
    s->SampleX[3][4] = 12.5L;
    ResetState(*s);
    EXPECT_EQ(s->CurveType, 0);
    EXPECT_EQ(s->LastIndex, -1);
    EXPECT_EQ(s->SegmentCount, 0);
    EXPECT_EQ(s->DragIndex, kNoDrag);
    EXPECT_EQ(s->MinX, 0);
    EXPECT_EQ(s->MaxX, 649);
    EXPECT_EQ(s->MinY, 0);
    EXPECT_EQ(s->MaxY, 441);
    EXPECT_EQ(s->SampleX[3][4], 12.5L);
    // The slot still holds its point although LastIndex is -1: a reset shortens the list without
    // wiping the array.
    EXPECT_EQ(s->Points[1], (TPoint{3, 4}));
}

TEST(AppendPoints, AddsAfterTheLastPointAndRefusesAllBeyondFortyOne) {
    auto s = MakeState({{1, 2}});
    AppendPoints(*s, {{3, 4}, {5, 6}});
    EXPECT_EQ(s->LastIndex, 2);
    EXPECT_EQ(s->Points[1], (TPoint{3, 4}));
    EXPECT_EQ(s->Points[2], (TPoint{5, 6}));

    // Three points plus 39 would make 42, so the call throws and adds none of them, not even those
    // that would fit. 38 more make exactly 41.
    EXPECT_THROW(AppendPoints(*s, std::vector<TPoint>(kMaxPoints - 2, TPoint{7, 8})),
                 std::length_error);
    EXPECT_EQ(s->LastIndex, 2);
    AppendPoints(*s, std::vector<TPoint>(kMaxPoints - 3, TPoint{7, 8}));
    EXPECT_EQ(s->LastIndex, kMaxPoints - 1);
}

struct PlacementCase {
    int dx;
    int dy;
    bool placed;
    friend void PrintTo(const PlacementCase& c, std::ostream* os) {
        *os << "offset " << c.dx << "," << c.dy;
    }
};

class PlacementTest : public ::testing::TestWithParam<PlacementCase> {};

// The refused area is a square, not a circle: an offset of (4, 4) is about 5.7 pixels away and
// refused, while (5, 0) is 5 away and placed.
TEST_P(PlacementTest, RefusesOnlyWithinFourPixelsInBothDirections) {
    auto s = MakeState({{100, 100}});
    const bool placed = ClickImage(*s, {100 + GetParam().dx, 100 + GetParam().dy});
    EXPECT_EQ(placed, GetParam().placed);
    EXPECT_EQ(PointCount(*s), GetParam().placed ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Offsets, PlacementTest,
                         ::testing::Values(PlacementCase{0, 0, false}, PlacementCase{4, 4, false},
                                           PlacementCase{-4, 3, false}, PlacementCase{5, 0, true},
                                           PlacementCase{0, -5, true}, PlacementCase{4, 5, true},
                                           PlacementCase{0, 40, true}));

TEST(Placement, AFortySecondPointIsRefused) {
    auto s = MakeState({});
    for (int i = 0; i < kMaxPoints; ++i) {
        // Ten pixels apart, so the rule on closeness refuses none of them. The click at (600, 300)
        // is far from them all as well and fails because the list is full.
        ASSERT_TRUE(ClickImage(*s, {i * 10, 7}));
    }
    EXPECT_FALSE(ClickImage(*s, {600, 300}));
    EXPECT_EQ(s->LastIndex, 40);
}

TEST(Deletion, RemovesTheNearestKeepingTheOrderAndTiesTakeTheLowerIndex) {
    auto s = MakeState({{10, 10}, {30, 10}, {50, 10}, {70, 10}});
    // Both are 10 pixels away; index 0 goes and the later points move down one slot.
    DeleteNearest(*s, {20, 10});  // equally far from points 0 and 1
    ASSERT_EQ(s->LastIndex, 2);
    EXPECT_EQ(s->Points[0], (TPoint{30, 10}));
    EXPECT_EQ(s->Points[1], (TPoint{50, 10}));
    EXPECT_EQ(s->Points[2], (TPoint{70, 10}));
    // The nearest of the three left is (70, 10), however far off it is.
    DeleteNearest(*s, {600, 400});  // no distance limit
    EXPECT_EQ(s->LastIndex, 1);
    EXPECT_EQ(s->Points[1], (TPoint{50, 10}));
}

TEST(Deletion, OfTheLastPointLeavesAnEmptyListAndThenDoesNothing) {
    auto s = MakeState({{10, 10}});
    DeleteNearest(*s, {0, 0});
    EXPECT_EQ(s->LastIndex, -1);
    DeleteNearest(*s, {0, 0});
    EXPECT_EQ(s->LastIndex, -1);
}

TEST(Dragging, PicksUpTheNearestMovesItAndReturnsIt) {
    auto s = MakeState({{10, 10}, {100, 100}, {200, 50}});
    // Point 1 is the nearest and jumps to the cursor at once, before any move.
    PickUpNearest(*s, {110, 95});
    EXPECT_TRUE(IsDragging(*s));
    EXPECT_EQ(s->DragIndex, 1);
    EXPECT_EQ(s->Points[1], (TPoint{110, 95}));
    MoveDragged(*s, {300, 300});
    EXPECT_EQ(s->Points[1], (TPoint{300, 300}));
    // Puts the point back at the position saved on pick-up but keeps the drag going, so a later
    // move takes hold of it again.
    ReturnDragged(*s);
    EXPECT_EQ(s->Points[1], (TPoint{100, 100}));
    EXPECT_TRUE(IsDragging(*s));
    MoveDragged(*s, {120, 130});
    PutDown(*s);
    EXPECT_FALSE(IsDragging(*s));
    EXPECT_EQ(s->Points[1], (TPoint{120, 130}));
}

TEST(Dragging, WithNoPointsTakesSlotZero) {
    auto s = MakeState({});
    // A leftover value in an unused slot. The pick-up saves it as the old position and does not
    // make the slot a point of the list.
    s->Points[0] = {5, 6};
    PickUpNearest(*s, {40, 50});
    EXPECT_EQ(s->DragIndex, 0);
    EXPECT_EQ(s->DragSavedX, 5);
    EXPECT_EQ(s->DragSavedY, 6);
    EXPECT_EQ(s->LastIndex, -1);
}

TEST(Preview, IsOneMorePointForItsScopeEvenWhenTheRedrawFails) {
    auto s = MakeState({{10, 10}});
    {
        // The extra point belongs to this object and goes when its scope ends.
        PreviewPoint preview(*s, {200, 200});
        EXPECT_EQ(s->LastIndex, 1);
        EXPECT_EQ(s->Points[1], (TPoint{200, 200}));
    }
    EXPECT_EQ(s->LastIndex, 0);
    try {
        PreviewPoint preview(*s, {200, 200});
        // Stack unwinding destroys the preview on the way to the handler, which must take the
        // point off just as a normal exit does.
        throw std::runtime_error("redraw failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(s->LastIndex, 0);
}

TEST(Preview, AddsNoPointToAFullList) {
    auto s = MakeState({});
    for (int i = 0; i < kMaxPoints; ++i) {
        ClickImage(*s, {i * 10, 7});
    }
    {
        // With no free slot nothing is added, so the end of the scope must not take a real point
        // away: LastIndex stays 40 inside and after.
        PreviewPoint preview(*s, {300, 300});
        EXPECT_EQ(s->LastIndex, 40);
    }
    EXPECT_EQ(s->LastIndex, 40);
}

}  // namespace
}  // namespace telvor
