// Bouts of sumo push played by fingers on the two tap buttons: the faster tapper wins the
// bout whichever side it is, taps between a decided bout and the next set-up do nothing,
// three bouts win the match through the shared winner routine once, and a wrestler that
// slides out after the last tap is judged without another tap.
#include "game/levels/11_sumo/tests/sumo_fixture.hpp"

namespace fo::game::testing {
namespace {

struct BoutCase {
    const char* name;
    int redEvery, blueEvery;  // frames between taps; 0: that side does not tap
    bool redWins;
};

class BoutWinnerTest : public SumoTest, public ::testing::WithParamInterface<BoutCase> {};

TEST_P(BoutWinnerTest, TheFasterTapperPushesTheOtherOut) {
    const BoutCase& c = GetParam();
    Level_11& g = play(false);
    tapFor(60 * 20, c.redEvery, c.blueEvery, true);
    ASSERT_FALSE(g.boutOpen()) << "no bout decided in 20 s";
    Level_11_Sumo& winner = c.redWins ? red() : blue();
    Level_11_Sumo& loser = c.redWins ? blue() : red();
    EXPECT_TRUE(winner.isWin);
    EXPECT_FALSE(winner.isLose);
    EXPECT_TRUE(loser.isLose);
    EXPECT_EQ(winner.winTimes, 1);
    EXPECT_EQ(loser.winTimes, 0);
    EXPECT_TRUE(loser.pastLimit());
    EXPECT_EQ(winner.winTimestext.get()->text, "1");
    EXPECT_EQ(g.currentState, GameState::Player1Turn) << "one bout is not the match";
}

INSTANTIATE_TEST_SUITE_P(Sumo, BoutWinnerTest,
                         ::testing::Values(BoutCase{"RedAlone", 6, 0, true}, BoutCase{"BlueAlone", 0, 6, false},
                                           BoutCase{"RedFaster", 5, 9, true}, BoutCase{"BlueFaster", 10, 4, false},
                                           BoutCase{"RedJustFaster", 6, 7, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SumoTest, TapsAfterTheDecisionDoNothingUntilTheNextBoutIsSetUp) {
    Level_11& g = play(false);
    tapFor(60 * 10, 5, 0, true);
    ASSERT_FALSE(g.boutOpen());
    Vec2 redAt = red().transform().position2D(), blueAt = blue().transform().position2D();
    int jumps = red().jumps + blue().jumps;
    tapFor(30, 3, 3);  // half a second of both sides hammering
    EXPECT_EQ(red().jumps + blue().jumps, jumps);
    EXPECT_EQ(red().transform().position2D(), redAt) << "both are frozen until the next bout";
    EXPECT_EQ(blue().transform().position2D(), blueAt);
    wait(0.6f);  // a second after the decision the next bout is set up
    EXPECT_TRUE(g.boutOpen());
    EXPECT_EQ(red().transform().position(), red().startPos);
    EXPECT_EQ(blue().transform().position(), blue().startPos);
    EXPECT_EQ(red().rb.get()->velocity(), Vec2{}) << "nothing of the last shove carries over";
    tapFor(1, 1, 1);
    EXPECT_EQ(red().jumps + blue().jumps, jumps + 2);
}

// Red wins two, blue wins two, and the fifth decides: 3-2, one winner screen, one count.
TEST_F(SumoTest, ThreeBoutsWinTheMatchAndTheWinnerIsShownOnce) {
    Level_11& g = play(false);
    uint64_t winSounds = 0;
    for (bool redTaps : {true, true, false, false, true}) {
        ASSERT_TRUE(g.boutOpen());
        ASSERT_NE(g.currentState, GameState::GameOver) << "2-0 or 2-2 is not yet a win";
        tapFor(60 * 10, redTaps ? 5 : 0, redTaps ? 0 : 5, true);
        ASSERT_FALSE(g.boutOpen());
        wait(1.1f);
    }
    EXPECT_EQ(red().winTimes, 3);
    EXPECT_EQ(blue().winTimes, 2);
    EXPECT_EQ(g.currentState, GameState::GameOver);
    EXPECT_TRUE(shown(ui().RedWinScreen));
    EXPECT_FALSE(shown(ui().BlueWinScreen));
    for (const auto& b : g.offBtns) EXPECT_FALSE(shown(b)) << "the buttons go with the match";
    for (const LogEntry& e : rt().log().entries()) winSounds += e.category == "sound" && e.text.find("win") == 0;
    EXPECT_EQ(winSounds, 1u);
    EXPECT_EQ(prefs().getInt("AllTimesRed"), 1);
    EXPECT_EQ(prefs().getInt("Sumo_Red"), 1);
    EXPECT_EQ(prefs().getInt("AllTimesBlue"), 0);
}

// From the choice panel to the home screen against the computer: red out-taps Easy three
// times, the red win screen shows, the match is counted once and the game goes home.
TEST_F(SumoTest, AMatchAgainstTheComputerEndsOnTheWinnerScreenAndGoesHome) {
    Level_11& g = play(true, Difficulty::Easy);
    uint64_t loads = rt().sceneLoadCount();
    for (int bout = 0; bout < Level_11::kBoutsToWin; ++bout) {
        ASSERT_NE(g.currentState, GameState::GameOver);
        tapFor(60 * 10, 5, 0, true);
        ASSERT_FALSE(g.boutOpen()) << "bout " << bout << " was never decided";
        wait(1.1f);
    }
    EXPECT_EQ(g.currentState, GameState::GameOver);
    EXPECT_EQ(red().winTimes, 3);
    EXPECT_EQ(blue().winTimes, 0);
    EXPECT_TRUE(shown(ui().RedWinScreen));
    EXPECT_FALSE(ai().tapChainRunning()) << "the computer stops with the match";
    wait(6.5f);
    EXPECT_EQ(rt().sceneLoadCount(), loads + 1) << "back to the home screen";
    EXPECT_EQ(prefs().getInt("Sumo_Red"), 1);
}

// Blue is shoved once from just inside its line and slides over it after the tap: judged as
// it slides, with nobody tapping again, and decided once.
TEST_F(SumoTest, AWrestlerThatSlidesOutAfterTheLastTapLosesTheBout) {
    Level_11& g = play(false);
    float line = blue().limitPoint.get()->transform().position().y;
    blue().transform().setPosition(Vec2{0, line - 0.3f});
    red().transform().setPosition(Vec2{0, line - 0.3f - 1.21f});
    step();
    tapFor(1, 1, 0);
    ASSERT_TRUE(g.boutOpen()) << "the tap itself must not have decided it";
    ASSERT_FALSE(blue().pastLimit());
    wait(0.8f);
    EXPECT_FALSE(g.boutOpen());
    EXPECT_TRUE(blue().isLose);
    EXPECT_EQ(red().winTimes, 1);
    EXPECT_TRUE(g.isInvoking("ResetBattle"));
    wait(1.0f);
    EXPECT_TRUE(g.boutOpen()) << "the next bout is set up a second after the slide-out";
    EXPECT_EQ(red().winTimes, 1) << "decided once";
}

}  // namespace
}  // namespace fo::game::testing
