// The computer's searches on board values: the minimax scores, Hard's choice of cell (the
// quickest win, the first cell in scan order among equals), Hard never losing over every
// line of play red can choose, the line completion Medium scans with, and random moves on
// boards with few or no empty cells.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/random.hpp"
#include "game/levels/06_tic_tac_toe/level_06_ai.hpp"

namespace fo::game {
namespace {

constexpr Player R = Player::Player1, C = Player::AI, _ = Player::None;

// Rows as seen from red's end: the first is y = 2 (top), the last y = 0.
TicTacToeBoard boardOf(std::array<std::array<Player, 3>, 3> rowsTopDown) {
    TicTacToeBoard b;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) b.set(x, y, rowsTopDown[size_t(2 - y)][size_t(x)]);
    return b;
}

bool sameBoard(const TicTacToeBoard& a, const TicTacToeBoard& b) {
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            if (a.at(x, y) != b.at(x, y)) return false;
    return true;
}

struct ScoreCase {
    const char* name;
    std::array<std::array<Player, 3>, 3> rows;
    int depth;
    bool isMaximizing;
    int score;
};

class MinimaxTest : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(MinimaxTest, ScoresWinsByDepthAndLeavesTheBoardAsItWas) {
    const ScoreCase& c = GetParam();
    TicTacToeBoard b = boardOf(c.rows), before = b;
    EXPECT_EQ(Level_06_AI::Minimax(b, c.depth, c.isMaximizing), c.score);
    EXPECT_TRUE(sameBoard(b, before)) << "trial marks must all be removed";
}

INSTANTIATE_TEST_SUITE_P(
    Scores, MinimaxTest,
    ::testing::Values(ScoreCase{"ComputerHasWon", {{{C, C, C}, {R, R, _}, {R, _, _}}}, 3, false, 7},
                      ScoreCase{"RedHasWon", {{{C, C, _}, {R, R, R}, {C, _, _}}}, 2, true, -8},
                      ScoreCase{"FullBoardDraw", {{{R, C, R}, {R, C, C}, {C, R, R}}}, 4, true, 0},
                      // The computer to move wins at once: 10 - 1.
                      ScoreCase{"WinInOne", {{{C, C, _}, {R, R, _}, {R, _, _}}}, 0, true, 9},
                      // Red to move wins at once wherever the computer stands: 1 - 10.
                      ScoreCase{"RedWinsInOne", {{{C, _, _}, {R, R, _}, {C, _, _}}}, 0, false, -9},
                      // Red to move can only draw: the last cell blocks nothing.
                      ScoreCase{"ForcedDraw", {{{R, C, R}, {R, C, C}, {C, R, _}}}, 0, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct HardCase {
    const char* name;
    std::array<std::array<Player, 3>, 3> rows;
    BoardCell expected;
};

class HardMoveTest : public ::testing::TestWithParam<HardCase> {};

TEST_P(HardMoveTest, PicksTheStrictlyBestCellFirstInScanOrder) {
    const HardCase& c = GetParam();
    TicTacToeBoard b = boardOf(c.rows), before = b;
    auto cell = Level_06_AI::BestHardCell(b);
    ASSERT_TRUE(cell);
    EXPECT_EQ(*cell, c.expected) << "got (" << cell->x << ", " << cell->y << ")";
    EXPECT_TRUE(sameBoard(b, before));
}

INSTANTIATE_TEST_SUITE_P(
    Cells, HardMoveTest,
    ::testing::Values(
        // Winning now at (2, 2) beats blocking red at (0, 2), earlier in scan order.
        HardCase{"WinsRatherThanBlocks", {{{_, R, _}, {R, _, C}, {R, _, C}}}, {2, 2}},
        // (1, 2) and (2, 0) both win at once: the smaller x.
        HardCase{"TwoWinsTakesTheFirstInScanOrder", {{{R, _, R}, {R, C, R}, {C, C, _}}}, {1, 2}},
        // Red threatens (2, 2) along the diagonal: the computer must block there.
        HardCase{"BlocksTheOnlyThreat", {{{C, _, _}, {_, R, _}, {R, _, _}}}, {2, 2}},
        // Against red's centre every corner draws and every edge loses: the first corner.
        HardCase{"CornersDrawTakesTheFirst", {{{_, _, _}, {_, R, _}, {_, _, _}}}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HardMove, NoneOnAFullBoard) {
    TicTacToeBoard b = boardOf({{{R, C, R}, {R, C, C}, {C, R, R}}});
    EXPECT_FALSE(Level_06_AI::BestHardCell(b));
}

// Every game red can play against Hard: the first reply in each of its forms (the centre,
// or any corner when red holds the centre), then Hard's own choice every time after.
struct Tally {
    long positions = 0;
    long computerWins = 0, draws = 0, redWins = 0;
    long quickWinsMissed = 0;
};

void redToMove(TicTacToeBoard& b, bool firstReply, const Level_06_AI& ai, Tally& t) {
    for (BoardCell red : b.emptyCells()) {
        b.set(red, R);
        ++t.positions;
        if (GetWinner(b) == R) {
            ++t.redWins;
        } else if (IsBoardFull(b)) {
            ++t.draws;
        } else {
            std::vector<BoardCell> replies;
            if (firstReply) {
                replies = ai.FirstMoveChoices(b);
            } else {
                bool canWinNow = Level_06_AI::TryToCompleteLine(b, C).has_value();
                BoardCell hard = *Level_06_AI::BestHardCell(b);
                b.set(hard, C);
                if (canWinNow && GetWinner(b) != C) ++t.quickWinsMissed;
                b.set(hard, _);
                replies = {hard};
            }
            for (BoardCell reply : replies) {
                b.set(reply, C);
                ++t.positions;
                if (GetWinner(b) == C) ++t.computerWins;
                else if (IsBoardFull(b)) ++t.draws;
                else redToMove(b, false, ai, t);
                b.set(reply, _);
            }
        }
        b.set(red, _);
    }
}

TEST(HardMove, NeverLosesToAnyLineOfPlayAndWinsAtOnceWhenItCan) {
    Level_06_AI ai;
    TicTacToeBoard b;
    Tally t;
    redToMove(b, true, ai, t);
    EXPECT_EQ(t.redWins, 0);
    EXPECT_EQ(t.quickWinsMissed, 0);
    EXPECT_GT(t.computerWins, 0);
    EXPECT_GT(t.draws, 0);
    EXPECT_LT(t.positions, 1000000);
    RecordProperty("positions", std::to_string(t.positions));
}

TEST(CompleteLine, FirstCellInScanOrderForTheSideAskedAndNoneWithoutOne) {
    // The computer completes at (0, 2) or (2, 2); red only at (1, 2).
    TicTacToeBoard b = boardOf({{{_, _, _}, {C, R, C}, {C, R, C}}}), before = b;
    EXPECT_EQ(Level_06_AI::TryToCompleteLine(b, C), (std::optional<BoardCell>{{0, 2}}));
    EXPECT_EQ(Level_06_AI::TryToCompleteLine(b, R), (std::optional<BoardCell>{{1, 2}}));
    EXPECT_TRUE(sameBoard(b, before));
    TicTacToeBoard quiet = boardOf({{{_, _, _}, {_, C, _}, {R, _, _}}});
    EXPECT_FALSE(Level_06_AI::TryToCompleteLine(quiet, C));
    EXPECT_FALSE(Level_06_AI::TryToCompleteLine(quiet, R));
}

TEST(RandomMove, TakesTheOnlyEmptyCellAndGivesUpOnAFullBoard) {
    Random random(7);
    TicTacToeBoard one = boardOf({{{R, C, R}, {R, C, _}, {C, R, R}}});
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Level_06_AI::RandomEmptyCell(one, random), (BoardCell{2, 1}));
    one.set(2, 1, C);
    EXPECT_FALSE(Level_06_AI::RandomEmptyCell(one, random));
}

}  // namespace
}  // namespace fo::game
