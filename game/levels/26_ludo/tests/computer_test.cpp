// The computer as blue: its timing, its choice on the board, the die button it does not
// let a person tap, a six it cannot use, and a roll that falls while a panel is up.
#include <algorithm>
#include <ostream>

#include "game/levels/26_ludo/tests/ludo_fixture.hpp"

namespace fo::game::testing {
namespace {

float walk(int steps) { return steps * Level_26_Token::kStepSeconds + 0.1f; }

class ComputerTest : public LudoTest {
protected:
    // Red passes at once (a roll other than six, everything home): the computer's turn.
    void redPasses() { rolled(true, 2); }
};

TEST_F(ComputerTest, RollsHalfASecondIntoItsTurnAndMovesHalfASecondAfterTheOffer) {
    Level_26& g = play(true, Difficulty::Easy);
    redPasses();
    ASSERT_EQ(g.currentState, GameState::AITurn);
    EXPECT_TRUE(blue().isControlledByAI);
    wait(Level_26_AI::kRollDelay - 0.05f);
    EXPECT_FALSE(dice(false).isRolling);
    wait(0.1f);
    EXPECT_TRUE(dice(false).isRolling);
    wait(1.0f + Level_26_Dice::kReportDelay);
    // Its first roll is a six: every token offered to it, none shown as rings.
    EXPECT_EQ(blue().availableTokensForAI.size(), 4u);
    EXPECT_TRUE(offered(false).empty());
    wait(Level_26_AI::kMoveDelay - 0.05f);
    std::vector<int> waiting = stepNums(false);
    EXPECT_EQ(std::count(waiting.begin(), waiting.end(), 0), 0);
    wait(0.1f + Level_26_Token::kEnterSeconds);
    std::vector<int> s = stepNums(false);
    EXPECT_EQ(std::count(s.begin(), s.end(), 0), 1) << "one token entered";
    EXPECT_EQ(g.currentState, GameState::AITurn) << "and the six rolls again";
}

TEST_F(ComputerTest, BluesDieButtonDoesNotTakeATap) {
    play(true);
    redPasses();
    tapDie(false);
    EXPECT_FALSE(dice(false).isRolling);
    EXPECT_TRUE(blue().awaitingRoll);
}

struct BoardChoice {
    const char* name;
    Difficulty difficulty;
    std::vector<int> blue;  // blue's tokens' stepNums (-1: home)
    std::vector<int> red;   // red's tokens, on red's path
    int roll;
    int expected;           // the blue token that moves
};

// Cases print by name in test listings, not as bytes.
inline void PrintTo(const BoardChoice& c, std::ostream* os) { *os << c.name; }

class ComputerChoiceTest : public ComputerTest, public ::testing::WithParamInterface<BoardChoice> {};

TEST_P(ComputerChoiceTest, MovesTheTokenItsDifficultyPrefers) {
    const BoardChoice& c = GetParam();
    Level_26& g = play(true, c.difficulty);
    for (size_t i = 0; i < c.blue.size(); ++i)
        if (c.blue[i] >= 0) place(false, int(i), c.blue[i]);
    for (size_t i = 0; i < c.red.size(); ++i)
        if (c.red[i] >= 0) place(true, int(i), c.red[i]);
    g.currentState = GameState::AITurn;
    rolled(false, c.roll);
    std::vector<int> before = stepNums(false);
    wait(Level_26_AI::kMoveDelay + walk(c.roll));
    std::vector<int> expected = before;
    expected[size_t(c.expected)] = before[size_t(c.expected)] < 0 ? 0 : before[size_t(c.expected)] + c.roll;
    EXPECT_EQ(stepNums(false), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Situations, ComputerChoiceTest,
    ::testing::Values(
        // Token 1 reaches the goal; token 0 would capture: the goal comes first.
        BoardChoice{"MediumGoalFirst", Difficulty::Medium, {2, kGoal - 3, 20, -1}, {LudoTest::blueIndexOf(5), -1, -1, -1}, 3, 1},
        // Token 2 lands on red at red's square 9 (blue's 31): a capture.
        BoardChoice{"MediumCaptures", Difficulty::Medium, {1, 5, 27, -1}, {9, -1, -1, -1}, 4, 2},
        // A red token on blue's entry, which is safe: a home token entering there counts too.
        BoardChoice{"HardEntersOntoRed", Difficulty::Hard, {3, -1, -1, -1}, {ludo::kBlueEntryOnLoop, -1, -1, -1}, 6, 1},
        BoardChoice{"HardFurthestAlong", Difficulty::Hard, {4, 30, 12, -1}, {-1, -1, -1, -1}, 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComputerTest, ASixItCannotUseIsRolledAgainInsteadOfPickingFromNothing) {
    Level_26& g = play(true);
    for (int i = 0; i < 4; ++i) place(false, i, kGoal - 1 - i);
    g.currentState = GameState::AITurn;
    rolled(false, 6);
    EXPECT_TRUE(blue().availableTokensForAI.empty());
    EXPECT_EQ(g.currentState, GameState::AITurn);
    wait(Level_26_AI::kRollDelay + 0.05f);
    EXPECT_TRUE(dice(false).isRolling) << "the computer rolls again";
    EXPECT_EQ(countOf("debug", "nothing to move"), 0);
}

TEST_F(ComputerTest, ARollThatFallsWhileAPanelIsUpIsMadeWhenTheGateOpens) {
    play(true);
    redPasses();
    setActive(ui().choicePanel, true);  // a panel that blocks play
    wait(Level_26_AI::kRollDelay + 1.0f);
    EXPECT_FALSE(dice(false).isRolling);
    EXPECT_TRUE(blue().awaitingRoll);
    setActive(ui().choicePanel, false);
    step(2);
    EXPECT_TRUE(dice(false).isRolling);
    wait(1.0f + Level_26_Dice::kReportDelay + Level_26_AI::kMoveDelay + Level_26_Token::kEnterSeconds + 0.1f);
    std::vector<int> s = stepNums(false);
    EXPECT_EQ(std::count(s.begin(), s.end(), 0), 1);
}

}  // namespace
}  // namespace fo::game::testing
