// The rules read off a board value: runs, the first axis of a win, the line's balls, the
// landing row and the window scores.
#include <gtest/gtest.h>

#include "game/levels/07_four_in_a_row/four_board.hpp"

namespace fo::game {
namespace {

constexpr Player R = Player::Player1, B = Player::Player2;

TEST(FourBoardTest, LandingRowIsTheLowestFreeOneAndAFullColumnHasNone) {
    FourBoard b;
    EXPECT_EQ(GetValidMoveRow(b, 0), 0);
    b.set(0, 2, R);
    b.set(1, 2, B);
    EXPECT_EQ(GetValidMoveRow(b, 2), 2);
    for (int r = 0; r < 6; ++r) b.set(r, 6, r % 2 ? R : B);
    EXPECT_EQ(GetValidMoveRow(b, 6), -1);
    EXPECT_FALSE(IsValidMove(b, 6));
    EXPECT_EQ(GetValidMoveRow(b, -1), -1);
    EXPECT_EQ(GetValidMoveRow(b, 7), -1);
    EXPECT_FALSE(IsBoardFull(b));
}

TEST(FourBoardTest, TheLineOfAGapFilledRunHoldsEveryNeighbourOnBothSides) {
    FourBoard b;
    for (int c : {0, 1, 3, 4}) b.set(0, c, R);
    b.set(0, 2, R);
    auto axis = WinningAxis(b, 0, 2, R);
    ASSERT_TRUE(axis);
    EXPECT_EQ(axis->lineKind, 0);
    EXPECT_EQ(LineOfWin(b, 0, 2, R, *axis).size(), 4u);
    EXPECT_EQ(CheckDirection(b, 0, 2, R, 0, 1), 2);
    EXPECT_EQ(CheckDirection(b, 0, 2, R, 0, -1), 2);
    EXPECT_EQ(CheckDirection(b, 0, 2, B, 0, 1), 0);
}

TEST(FourBoardTest, WindowsScoreFourThreeAndTwoWithRoomAndNothingBlocked) {
    FourBoard b;
    EXPECT_EQ(EvaluateLines(b, R), 0);
    b.set(0, 0, R);
    b.set(0, 1, R);
    // Two with two free: the bottom row's first window, and no other holds both.
    EXPECT_EQ(EvaluateLine(b, 0, 0, 0, 1, R), 5);
    EXPECT_EQ(EvaluateLines(b, R), 5);
    b.set(0, 2, R);
    EXPECT_EQ(EvaluateLine(b, 0, 0, 0, 1, R), 10);
    b.set(0, 3, B);
    EXPECT_EQ(EvaluateLine(b, 0, 0, 0, 1, R), 0) << "blocked";
    b.set(0, 3, R);
    EXPECT_EQ(EvaluateLine(b, 0, 0, 0, 1, R), 100);
}

TEST(FourBoardTest, TheWindowsCoverEveryLineOfFourOnce) {
    // A board of one side's balls: every window is a four.
    FourBoard b;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 7; ++c) b.set(r, c, R);
    EXPECT_EQ(EvaluateLines(b, R), 69 * 100);
    EXPECT_TRUE(IsBoardFull(b));
}

}  // namespace
}  // namespace fo::game
