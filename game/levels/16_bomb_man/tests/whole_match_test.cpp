// Whole matches against the computer, one a difficulty, from the home screen back to it:
// red stands in its corner while the computer bombs its way about the arena among the
// slimes. Each match ends in a decision within a few minutes of game time, the computer
// never stands without deciding, the winner is counted once, and the scene reloads.
#include "game/levels/16_bomb_man/tests/bomber_fixture.hpp"

namespace fo::game::testing {
namespace {

class WholeMatch : public BomberTest, public ::testing::WithParamInterface<Difficulty> {};

TEST_P(WholeMatch, EndsInADecisionWithinMinutesAndNeverStalls) {
    Difficulty d = GetParam();
    Level_16& g = play(true, true, d);
    EXPECT_EQ(ai().currentDifficulty, d);
    EXPECT_EQ(countOf("event", std::string("BombMan_") + std::string(difficultyName(d))), 1);
    uint64_t loads = rt().sceneLoadCount();
    float start = now(), lastDecisionAt = now(), longestGap = 0;
    uint64_t seen = ai().decisions();
    while (!g.gameOver() && now() - start < 180) {
        step();
        if (ai().decisions() != seen) {
            seen = ai().decisions();
            longestGap = std::max(longestGap, now() - lastDecisionAt);
            lastDecisionAt = now();
        }
        ASSERT_LE(blue().liveBombs(), 1);
    }
    ASSERT_TRUE(g.gameOver()) << "no decision after " << now() - start << " s";
    EXPECT_LE(longestGap, 1.5f) << "the computer stood " << longestGap << " s without deciding";
    EXPECT_GT(countOf("debug", "Task </color> = Deploy Brick Bomb"), 0);
    EXPECT_TRUE(red().isDead() || blue().isDead());
    wait(1.1f);
    bool blueWon = shown(ui().BlueWinScreen);
    EXPECT_NE(blueWon, shown(ui().RedWinScreen)) << "exactly one side wins";
    if (!blue().isDead()) {
        EXPECT_TRUE(blueWon);
    }
    EXPECT_FALSE(ai().canMove) << "the computer stops with the decision";
    wait(6.5f);  // 3 s of win screen, 3 s of loading panel, the reload
    EXPECT_EQ(rt().sceneLoadCount(), loads + 1);
    EXPECT_EQ(prefs().getInt("AllTimesRed") + prefs().getInt("AllTimesBlue"), 1);
    EXPECT_EQ(prefs().getInt(blueWon ? "BombMan_Blue" : "BombMan_Red"), 1);
    EXPECT_EQ(rt().log().errorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, WholeMatch,
                         ::testing::Values(Difficulty::Easy, Difficulty::Medium, Difficulty::Hard),
                         [](const ::testing::TestParamInfo<Difficulty>& info) {
                             return std::string(difficultyName(info.param));
                         });

}  // namespace
}  // namespace fo::game::testing
