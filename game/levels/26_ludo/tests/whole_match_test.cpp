// A whole match against the computer, from the home screen back to it, played by taps at
// the die's and the tokens' screen positions with a fixed seed: red always moves the first
// token offered. The same seed plays the same match.
#include <algorithm>

#include "game/levels/26_ludo/tests/ludo_fixture.hpp"

namespace fo::game::testing {
namespace {

struct MatchResult {
    bool decided = false;
    bool redWon = false;
    int redRolls = 0;
    float seconds = 0;
    std::vector<int> redSteps, blueSteps;
};

class WholeMatchTest : public LudoTest {
protected:
    MatchResult playOut(Difficulty difficulty) {
        Level_26& g = play(true, difficulty);
        MatchResult r;
        const float start = rt().time().time;
        while (g.currentState != GameState::GameOver && rt().time().time - start < 1800) {
            if (g.currentState == GameState::Player1Turn) {
                std::vector<int> o = offered(true);
                if (!o.empty()) {
                    tapToken(true, o.front());
                } else if (red().awaitingRoll && promptsShown(true)) {
                    tapDie(true);
                    ++r.redRolls;
                }
            }
            wait(0.1f);
        }
        r.decided = g.currentState == GameState::GameOver;
        r.redWon = g.redWin == 1;
        r.seconds = rt().time().time - start;
        r.redSteps = stepNums(true);
        r.blueSteps = stepNums(false);
        return r;
    }
};

TEST_F(WholeMatchTest, AgainstHardTheMatchEndsOnAGoalAndTheHomeScreenCountsIt) {
    boot(7);
    MatchResult r = playOut(Difficulty::Hard);
    ASSERT_TRUE(r.decided) << "still playing after " << r.seconds << " s";
    const std::vector<int>& winner = r.redWon ? r.redSteps : r.blueSteps;
    EXPECT_EQ(std::count(winner.begin(), winner.end(), kGoal), 1) << "one token on the goal ends it";
    EXPECT_GT(r.redRolls, 10);
    uint64_t loads = rt().sceneLoadCount();
    wait(1.0f);
    EXPECT_TRUE(shown(r.redWon ? ui().RedWinScreen : ui().BlueWinScreen));
    wait(6.2f);
    EXPECT_EQ(rt().sceneLoadCount(), loads + 1);
    EXPECT_TRUE(shown(ui().HomeSCreen));
    EXPECT_EQ(prefs().getInt(r.redWon ? "Ludo_Red" : "Ludo_Blue"), 1);
    EXPECT_EQ(prefs().getInt(r.redWon ? "AllTimesRed" : "AllTimesBlue"), 1);
    EXPECT_EQ(countOf("event", "Ludo_Hard"), 1);

    // The same seed plays the same match.
    boot(7);
    MatchResult again = playOut(Difficulty::Hard);
    EXPECT_EQ(again.redSteps, r.redSteps);
    EXPECT_EQ(again.blueSteps, r.blueSteps);
    EXPECT_EQ(again.redRolls, r.redRolls);
}

}  // namespace
}  // namespace fo::game::testing
