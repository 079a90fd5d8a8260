// Five points win, once: the winner's screen a second after the fifth point, one statistic,
// and nothing counts after it. The race at 4-4 where red's point comes first and blue's
// slap is still in flight names red, and only red.
#include "game/levels/09_slap/tests/slap_fixture.hpp"

namespace fo::game::testing {
namespace {

struct WinCase {
    const char* name;
    bool vsComputer;
};

class FivePointsTest : public SlapTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(FivePointsTest, TheFifthPointWinsOnceAndNothingCountsAfter) {
    const WinCase& c = GetParam();
    Level_09& g = play(c.vsComputer, Difficulty::Medium);
    bool redWins = !c.vsComputer;
    // Red slaps a blue hand left at rest; against the computer, red never pulls away.
    for (int point = 1; point <= 5; ++point) {
        if (redWins) {
            ASSERT_TRUE(waitFor([&] { return handReady(true); }, 3));
            touch(true);
        }
        ASSERT_TRUE(waitFor([&] { return (redWins ? g.redPoints : g.bluePoints) == point; }, 6)) << point;
        EXPECT_EQ(g.isWinner, point == 5);
    }
    float decided = now();
    EXPECT_EQ(g.currentState, GameState::GameOver);
    ASSERT_TRUE(waitFor([&] { return !g.redMoved && !g.aiMoved && handStill(true) && handStill(false); }, 2));
    // Nothing acts any more: no slap, no dodge, no flinch, no restart, no computer slap.
    touch(true);
    touch(false);
    press("Canvas/inGamePanel/restartButton");
    EXPECT_FALSE(g.redMoved || g.blueMoved || g.aiMoved);
    EXPECT_EQ(hand(true).action(), HandAction::None);
    EXPECT_EQ(g.redPoints, redWins ? 5 : 0);
    EXPECT_EQ(g.bluePoints, redWins ? 0 : 5);

    ASSERT_TRUE(waitFor([&] { return shown(ui().RedWinScreen) || shown(ui().BlueWinScreen); }, 2));
    EXPECT_NEAR(now() - decided, slap::kWinnerDelay, 2.5f * Engine::kHeadlessFrame);
    EXPECT_EQ(shown(ui().RedWinScreen), redWins);
    EXPECT_EQ(shown(ui().BlueWinScreen), !redWins);
    wait(1.5f);
    EXPECT_FALSE(g.aiMoved) << "the computer slaps nothing once a side has won";
    EXPECT_EQ(countOf("sound", "win"), 1);
    EXPECT_EQ(prefs().getInt(redWins ? "Slap_Red" : "Slap_Blue"), 1);
    EXPECT_EQ(prefs().getInt(redWins ? "Slap_Blue" : "Slap_Red"), 0);
    EXPECT_EQ(prefs().getInt("AllTimesRed") + prefs().getInt("AllTimesBlue"), 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, FivePointsTest,
                         ::testing::Values(WinCase{"RedSlapsFiveTimes", false},
                                           WinCase{"TheComputerSlapsFiveTimes", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// 4-4, red holds the slap. Red slaps and blue pulls away in time, so the slap passes to
// blue as red's hand gets back to rest. Just before that, blue pulls away again: a flinch,
// judged a quarter second later, after the slap has passed. Meanwhile blue, now holding
// the slap, slaps red's resting hand. Red's flinch point comes first and wins; blue's slap
// lands after it and counts for nothing.
TEST_F(SlapTest, TheRaceAtFourAllNamesTheFirstSideToFiveAndOnlyIt) {
    Level_09& g = play(false);
    g.redPoints = g.bluePoints = 4;  // the race is what is under test, not the first eight points
    ASSERT_TRUE(waitFor([&] { return handReady(true); }, 2));
    const float t0 = now();
    auto at = [&](float t) { waitFor([&] { return now() >= t0 + t - 1e-4f; }, 5); };

    touch(true);  // red slaps
    at(0.05f);
    touch(false);  // blue pulls away in time: the slap misses
    at(0.62f);
    ASSERT_EQ(g.currentPlayer, Player::Player1) << "red's hand is still on its way back";
    touch(false);  // blue pulls away again while nobody slaps
    at(0.75f);
    ASSERT_EQ(g.currentPlayer, Player::Player2) << "the slap has passed to blue";
    touch(false);  // blue slaps red's resting hand
    ASSERT_TRUE(g.blueMoved);
    at(0.9f);
    EXPECT_EQ(g.redPoints, 5) << "blue's flinch counted for red";
    EXPECT_TRUE(g.isWinner);
    ASSERT_TRUE(waitFor([&] { return !g.blueMoved; }, 2));
    EXPECT_EQ(countOf("sound", "hit"), 1) << "blue's slap landed";
    EXPECT_EQ(g.bluePoints, 4) << "but a slap landing after the win counts nothing";
    EXPECT_EQ(countOf("debug", "came after the match was decided"), 1);

    wait(2.0f);
    EXPECT_TRUE(shown(ui().RedWinScreen));
    EXPECT_FALSE(shown(ui().BlueWinScreen));
    EXPECT_EQ(countOf("sound", "win"), 1);
    EXPECT_EQ(prefs().getInt("Slap_Red"), 1);
    EXPECT_EQ(prefs().getInt("Slap_Blue"), 0);
    EXPECT_EQ(prefs().getInt("AllTimesBlue"), 0);
}

}  // namespace
}  // namespace fo::game::testing
