// The board's questions: which lines are complete (and in which order the win test finds
// them), who has won, which cells are empty, and a cell off the board named as such.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/levels/06_tic_tac_toe/tic_tac_toe_board.hpp"

namespace fo::game {
namespace {

constexpr Player R = Player::Player1, B = Player::Player2, C = Player::AI, _ = Player::None;

// Rows as seen from red's end: the first string is y = 2 (top), the last y = 0.
TicTacToeBoard boardOf(std::array<std::array<Player, 3>, 3> rowsTopDown) {
    TicTacToeBoard b;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) b.set(x, y, rowsTopDown[size_t(2 - y)][size_t(x)]);
    return b;
}

struct LineCase {
    const char* name;
    std::array<std::array<Player, 3>, 3> rows;
    std::vector<int> lines;
    Player owner;
};

class CompletedLinesTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(CompletedLinesTest, FindsEveryLineInTheWinTestsOrder) {
    const LineCase& c = GetParam();
    TicTacToeBoard b = boardOf(c.rows);
    CompletedLines done = completedLines(b);
    EXPECT_EQ(done.lines, c.lines);
    EXPECT_EQ(done.owner, c.owner);
    EXPECT_EQ(GetWinner(b), c.owner);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CompletedLinesTest,
    ::testing::Values(LineCase{"None", {{{R, B, R}, {R, B, B}, {B, R, R}}}, {}, _},
                      LineCase{"BottomRow", {{{_, _, _}, {B, B, _}, {R, R, R}}}, {0}, R},
                      LineCase{"MiddleRow", {{{_, _, R}, {C, C, C}, {R, _, R}}}, {1}, C},
                      LineCase{"TopRow", {{{B, B, B}, {_, R, R}, {R, _, R}}}, {2}, B},
                      LineCase{"LeftColumn", {{{R, _, _}, {R, B, _}, {R, B, _}}}, {3}, R},
                      LineCase{"MiddleColumn", {{{_, C, R}, {_, C, _}, {R, C, R}}}, {4}, C},
                      LineCase{"RightColumn", {{{_, _, B}, {R, R, B}, {_, R, B}}}, {5}, B},
                      LineCase{"FallingDiagonal", {{{R, _, B}, {_, R, _}, {B, B, R}}}, {7}, R},
                      LineCase{"RisingDiagonal", {{{_, _, C}, {R, C, _}, {C, R, R}}}, {6}, C},
                      // One mark at (0, 0) completing its column and its row: column first.
                      LineCase{"ColumnAndRow", {{{R, B, _}, {R, B, _}, {R, R, R}}}, {3, 0}, R},
                      // Not a position of play: five lines, to pin the whole order down.
                      LineCase{"FiveLines", {{{R, R, R}, {B, R, B}, {R, R, R}}}, {0, 4, 2, 6, 7}, R}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TicTacToeBoard, EmptyCellsInScanOrderAndFullness) {
    TicTacToeBoard b;
    EXPECT_EQ(b.emptyCells().size(), 9u);
    EXPECT_EQ(b.emptyCells().front(), (BoardCell{0, 0}));
    EXPECT_EQ(b.emptyCells()[1], (BoardCell{0, 1}));  // y runs fastest
    b = boardOf({{{R, _, B}, {B, R, R}, {_, B, R}}});
    EXPECT_EQ(b.emptyCells(), (std::vector<BoardCell>{{0, 0}, {1, 2}}));
    EXPECT_FALSE(IsBoardFull(b));
    b.set(0, 0, B);
    b.set(1, 2, R);
    EXPECT_TRUE(IsBoardFull(b));
    b.clear();
    EXPECT_EQ(b.emptyCells().size(), 9u);
}

TEST(TicTacToeBoard, ACellOffTheBoardIsNamed) {
    TicTacToeBoard b;
    try {
        b.set(3, 1, R);
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_EQ(std::string(e.what()), "tic-tac-toe cell (3, 1) is outside the 3 x 3 board");
    }
    EXPECT_THROW(b.at(0, -1), std::out_of_range);
    EXPECT_THROW(winLineCells(8), std::out_of_range);
}

}  // namespace
}  // namespace fo::game
