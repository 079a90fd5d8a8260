// Bouts of pull the rope played by fingers on the two tap buttons. Each heave pulls away
// from the other side and the rope drags the other along, so the faster tapper wins the
// bout whichever side it is; three bouts win the match through the shared winner routine
// once; a puller that slides over its line after the last tap is judged without another
// tap; and the winner's confetti shows until the next bout.
#include "game/levels/05_pull_the_rope/tests/rope_fixture.hpp"

namespace fo::game::testing {
namespace {

struct BoutCase {
    const char* name;
    int redEvery, blueEvery;  // frames between taps; 0: that side does not tap
    bool redWins;
};

class BoutWinnerTest : public RopeTest, public ::testing::WithParamInterface<BoutCase> {};

TEST_P(BoutWinnerTest, TheFasterTapperDragsTheOtherIntoTheMud) {
    const BoutCase& c = GetParam();
    Level_05& g = play(false);
    tapFor(60 * 20, c.redEvery, c.blueEvery, true);
    ASSERT_FALSE(g.boutOpen()) << "no bout decided in 20 s";
    Level_05_Sumo& winner = c.redWins ? red() : blue();
    Level_05_Sumo& loser = c.redWins ? blue() : red();
    EXPECT_TRUE(winner.isWin);
    EXPECT_TRUE(loser.isLose);
    EXPECT_EQ(winner.winTimes, 1);
    EXPECT_EQ(loser.winTimes, 0);
    EXPECT_TRUE(loser.pastLimit());
    // The winner gained ground away from the middle; the loser was pulled toward it.
    EXPECT_GT(std::fabs(winner.y()), std::fabs(winner.startPos.y));
    EXPECT_LT(std::fabs(loser.y()), std::fabs(loser.startPos.y));
    EXPECT_EQ(winner.winTimestext.get()->text, "1");
    EXPECT_TRUE(shown(winner.winParticles.get()->gameObject().handle()));
    EXPECT_FALSE(shown(loser.winParticles.get()->gameObject().handle()));
}

INSTANTIATE_TEST_SUITE_P(Rope, BoutWinnerTest,
                         ::testing::Values(BoutCase{"RedAlone", 6, 0, true}, BoutCase{"BlueAlone", 0, 6, false},
                                           BoutCase{"RedFaster", 5, 9, true}, BoutCase{"BlueFaster", 10, 4, false},
                                           BoutCase{"BlueJustFaster", 7, 6, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Red wins two, blue wins two, and the fifth decides: 3-2, one winner screen, one count.
TEST_F(RopeTest, ThreeBoutsWinTheMatchAndTheWinnerIsShownOnce) {
    Level_05& g = play(false);
    for (bool redTaps : {false, true, true, false, false}) {
        ASSERT_TRUE(g.boutOpen());
        ASSERT_NE(g.currentState, GameState::GameOver) << "2-0 or 2-2 is not yet a win";
        tapFor(60 * 10, redTaps ? 5 : 0, redTaps ? 0 : 5, true);
        ASSERT_FALSE(g.boutOpen());
        wait(1.1f);
        if (g.currentState != GameState::GameOver) {
            EXPECT_FALSE(shown(red().winParticles.get()->gameObject().handle())) << "put away for the next bout";
            EXPECT_LT(red().rb.get()->velocity().length(), 1e-4f) << "nothing of the last heave carries over";
            EXPECT_EQ(blue().myTransform.get()->transform().position(), blue().startPos);
        }
    }
    EXPECT_EQ(blue().winTimes, 3);
    EXPECT_EQ(red().winTimes, 2);
    EXPECT_EQ(g.currentState, GameState::GameOver);
    EXPECT_TRUE(shown(ui().BlueWinScreen));
    EXPECT_FALSE(shown(ui().RedWinScreen));
    for (const auto& b : g.offBtns) EXPECT_FALSE(shown(b));
    int winSounds = 0;
    for (const LogEntry& e : rt().log().entries()) winSounds += e.category == "sound" && e.text.find("win") == 0;
    EXPECT_EQ(winSounds, 1);
    EXPECT_EQ(prefs().getInt("AllTimesBlue"), 1);
    EXPECT_EQ(prefs().getInt("PullTheRope_Blue"), 1);
    EXPECT_EQ(prefs().getInt("AllTimesRed"), 0);
}

// The pair stands with blue just short of its line; one heave by red, then nobody taps:
// blue slides over and loses as it slides, once.
TEST_F(RopeTest, APullerThatSlidesOverAfterTheLastTapLosesTheBout) {
    Level_05& g = play(false);
    float line = blue().limitPoint.get()->transform().position().y;
    float gap = blue().startPos.y - red().startPos.y;
    blue().myTransform.get()->transform().setPosition(Vec2{0, line + 0.1f});
    red().myTransform.get()->transform().setPosition(Vec2{0, line + 0.1f - gap});
    step();
    tapFor(1, 1, 0);
    ASSERT_TRUE(g.boutOpen()) << "the tap itself must not have decided it";
    ASSERT_FALSE(blue().pastLimit());
    wait(1.0f);
    EXPECT_FALSE(g.boutOpen());
    EXPECT_TRUE(blue().isLose);
    EXPECT_EQ(red().winTimes, 1);
    wait(1.0f);
    EXPECT_TRUE(g.boutOpen()) << "the next bout is set up a second after the slide-over";
    EXPECT_EQ(red().winTimes, 1) << "decided once";
}

}  // namespace
}  // namespace fo::game::testing
