// The restart button in the middle of anything: a tumbling die, a roll about to be
// reported, a token walking, the computer about to roll or to choose, the winner routine.
// The fresh board is the start of a match, and nothing left over from the old one moves a
// token on it.
#include <functional>
#include <ostream>

#include "game/levels/26_ludo/tests/ludo_fixture.hpp"

namespace fo::game::testing {
namespace {

struct Pending {
    const char* name;
    bool vsComputer;
    std::function<void(LudoTest&)> setUp;
};

// Cases print by name in test listings, not as bytes.
inline void PrintTo(const Pending& c, std::ostream* os) { *os << c.name; }

class RestartTest : public LudoTest, public ::testing::WithParamInterface<Pending> {};

TEST_P(RestartTest, LeavesTheStartOfAMatchAndNothingPendingActsOnIt) {
    const Pending& c = GetParam();
    Level_26& g = play(c.vsComputer, Difficulty::Hard);
    c.setUp(*this);
    press(ui().restartButton);
    wait(5.0f);

    EXPECT_EQ(g.currentState, GameState::Player1Turn);
    EXPECT_FALSE(g.matchDecided());
    EXPECT_FALSE(shown(ui().RedWinScreen));
    EXPECT_FALSE(shown(ui().BlueWinScreen));
    for (bool isRed : {true, false}) {
        Level_26_Player& p = side(isRed);
        EXPECT_EQ(stepNums(isRed), (std::vector<int>{-1, -1, -1, -1})) << isRed;
        for (int i = 0; i < ludo::kTokensPerSide; ++i) {
            EXPECT_TRUE(token(isRed, i).isLocked);
            EXPECT_EQ(token(isRed, i).gameObject().parent(), token(isRed, i).startParent.get());
        }
        EXPECT_TRUE(offered(isRed).empty());
        EXPECT_TRUE(p.availableTokensForAI.empty());
        EXPECT_EQ(p.NumberOfSixesInRow, 0);
        EXPECT_FALSE(p.isSix);
        EXPECT_FALSE(p.isAnyOneOpenToMove);
        EXPECT_FALSE(dice(isRed).isRolling);
        EXPECT_TRUE(dice(isRed).isFirstTime);
        EXPECT_FALSE(shown(dice(isRed).body));
        EXPECT_EQ(p.isControlledByAI, !isRed && c.vsComputer) << "the mode stays";
    }
    EXPECT_TRUE(red().awaitingRoll);
    EXPECT_TRUE(promptsShown(true));
    EXPECT_FALSE(promptsShown(false));
    // The new match starts with red's six again.
    tapDie(true);
    wait(1.6f);
    EXPECT_EQ(dice(true).value, 6);
    EXPECT_EQ(offered(true).size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(
    During, RestartTest,
    ::testing::Values(
        Pending{"TheDieTumbling", false,
                [](LudoTest& t) {
                    t.tapDie(true);
                    t.wait(0.5f);
                }},
        Pending{"TheRollAboutToBeReported", false,
                [](LudoTest& t) {
                    t.tapDie(true);
                    t.wait(1.2f);
                }},
        Pending{"ATokenWalking", false,
                [](LudoTest& t) {
                    t.place(true, 0, 5);
                    t.rolled(true, 5);
                    t.tapToken(true, 0);
                    t.wait(0.5f);
                }},
        Pending{"ATokenEntering", false,
                [](LudoTest& t) {
                    t.rolled(true, 6);
                    t.tapToken(true, 0);
                    t.wait(0.1f);
                }},
        Pending{"TheComputersRoll", true,
                [](LudoTest& t) {
                    t.rolled(true, 2);
                    t.wait(0.2f);
                }},
        Pending{"TheComputersChoice", true,
                [](LudoTest& t) {
                    t.rolled(true, 2);
                    t.wait(2.2f);  // rolled at 0.5 s, reported at 2 s, chooses at 2.5 s
                }},
        Pending{"TheWinnerRoutine", false,
                [](LudoTest& t) {
                    t.place(true, 0, kGoal - 1);
                    t.rolled(true, 1);
                    t.tapToken(true, 0);
                    t.wait(0.5f);  // on the goal; the winner is a second away
                }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fo::game::testing
