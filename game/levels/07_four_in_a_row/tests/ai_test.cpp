// The computer's choices on positions, per difficulty, and its strength over whole games
// played out on board values against the same red.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/random.hpp"
#include "game/levels/07_four_in_a_row/level_07_ai.hpp"

namespace fo::game {
namespace {

constexpr Player R = Player::Player1, C = Player::AI;

// Rows top first, as red sees the board: 'R' red, 'C' the computer, '.' empty.
FourBoard parse(const std::array<const char*, 6>& rowsTopDown) {
    FourBoard b;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 7; ++c) {
            const char ch = rowsTopDown[size_t(5 - r)][c];
            b.set(r, c, ch == 'R' ? R : ch == 'C' ? C : Player::None);
        }
    return b;
}

struct ChoiceCase {
    const char* name;
    std::array<const char*, 6> rows;
    std::optional<int> win, block;  // the first completing landing of each side
};

class ChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChoiceTest, WinBeforeBlockInRowFirstScanOrder) {
    FourBoard b = parse(GetParam().rows);
    const FourBoard before = b;
    auto win = Level_07_AI::FirstCompletingLanding(b, C);
    auto block = Level_07_AI::FirstCompletingLanding(b, R);
    EXPECT_EQ(win ? std::optional(win->col) : std::nullopt, GetParam().win);
    EXPECT_EQ(block ? std::optional(block->col) : std::nullopt, GetParam().block);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 7; ++c) EXPECT_EQ(b.at(r, c), before.at(r, c)) << "a trial ball was left at " << r << c;
}

INSTANTIATE_TEST_SUITE_P(
    Positions, ChoiceTest,
    ::testing::Values(
        // Both can complete: the computer's row and red's column.
        ChoiceCase{"OwnRowOverRedsColumn",
                   {".......", ".......", ".......", "......R", "......R", "CCC...R"}, 3, 6},
        // Red completes either end of its row: the lower-numbered column is scanned first.
        ChoiceCase{"RedsRowBothEnds", {".......", ".......", ".......", ".......", ".C.C...", ".RRR.C."}, std::nullopt, 0},
        // The computer's diagonal wins at (3, 3), scanned after red's block in row 0:
        // found all the same, and taken first.
        ChoiceCase{"WinHigherUpThanTheBlock",
                   {".......", ".......", ".......", "..CR...", ".CRC...", "CRRR..."}, 3, 4},
        ChoiceCase{"NothingToTake", {".......", ".......", ".......", ".......", ".......", "R..C..."}, std::nullopt,
                   std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST(HardChoiceTest, OnAnAllNegativePositionTheBestColumnIsStillTaken) {
    // Red 3, the computer 0, red 4: red's pair scores against every reply.
    FourBoard b;
    b.set(0, 3, R);
    b.set(0, 0, C);
    b.set(0, 4, R);
    for (int c = 0; c < 7; ++c) {
        int row = GetValidMoveRow(b, c);
        b.set(row, c, C);
        EXPECT_LT(Level_07_AI::Score(b), 0) << "column " << c;
        b.set(row, c, Player::None);
    }
    EXPECT_EQ(Level_07_AI::BestScoringColumn(b), 2);
}

TEST(HardChoiceTest, TheFirstColumnAmongEqualsAndNoneOnAFullBoard) {
    FourBoard b;
    // A lone ball fills no window with two: every column scores 0, and the first is taken.
    EXPECT_EQ(Level_07_AI::BestScoringColumn(b), 0);
    b.set(0, 3, R);
    auto best = Level_07_AI::BestScoringColumn(b);
    ASSERT_TRUE(best);
    for (int c = 0; c < *best; ++c) {
        FourBoard t = b;
        t.set(GetValidMoveRow(t, c), c, C);
        FourBoard u = b;
        u.set(GetValidMoveRow(u, *best), *best, C);
        EXPECT_LT(Level_07_AI::Score(t), Level_07_AI::Score(u)) << "column " << c << " ties or beats the pick";
    }
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 7; ++c) b.set(r, c, (r + c / 2) % 2 ? R : C);
    EXPECT_EQ(Level_07_AI::BestScoringColumn(b), std::nullopt);
}

TEST(EasyChoiceTest, ARandomColumnHasRoomAndAFullBoardGivesNoneInsteadOfDrawingForever) {
    Random random(7);
    FourBoard b;
    for (int c = 0; c < 7; ++c)
        if (c != 5)
            for (int r = 0; r < 6; ++r) b.set(r, c, R);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Level_07_AI::RandomColumn(b, random), 5);
    for (int r = 0; r < 6; ++r) b.set(r, 5, C);
    EXPECT_EQ(Level_07_AI::RandomColumn(b, random), std::nullopt);
}

// Whole games on a board value: red takes its own four, else blocks, else plays at random;
// the computer plays its difficulty. Returns the winner, None for a draw.
Player playOut(Difficulty d, Random& random) {
    FourBoard b;
    auto pick = [&](Player who) -> std::optional<int> {
        const Player other = who == R ? C : R;
        if (auto s = Level_07_AI::FirstCompletingLanding(b, who)) return s->col;
        if (auto s = Level_07_AI::FirstCompletingLanding(b, other)) return s->col;
        if (who == C && d == Difficulty::Hard) return Level_07_AI::BestScoringColumn(b);
        return Level_07_AI::RandomColumn(b, random);
    };
    Player who = R;
    while (!IsBoardFull(b)) {
        std::optional<int> col = who == C && d == Difficulty::Easy ? Level_07_AI::RandomColumn(b, random) : pick(who);
        if (!col) break;
        const int row = GetValidMoveRow(b, *col);
        b.set(row, *col, who);
        if (isCheckWin(b, row, *col, who)) return who;
        who = who == R ? C : R;
    }
    return Player::None;
}

TEST(StrengthTest, HardBeatsTheSameRedFarMoreOftenThanEasy) {
    std::map<Difficulty, int> computerWins;
    for (Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        Random random(11);
        for (int game = 0; game < 200; ++game) computerWins[d] += playOut(d, random) == C;
    }
    EXPECT_LT(computerWins[Difficulty::Easy], computerWins[Difficulty::Medium]);
    EXPECT_LT(computerWins[Difficulty::Medium], computerWins[Difficulty::Hard]);
    ::testing::Test::RecordProperty("easy", computerWins[Difficulty::Easy]);
    ::testing::Test::RecordProperty("medium", computerWins[Difficulty::Medium]);
    ::testing::Test::RecordProperty("hard", computerWins[Difficulty::Hard]);
    std::printf("computer wins of 200: Easy %d, Medium %d, Hard %d\n", computerWins[Difficulty::Easy],
                computerWins[Difficulty::Medium], computerWins[Difficulty::Hard]);
}

}  // namespace
}  // namespace fo::game
