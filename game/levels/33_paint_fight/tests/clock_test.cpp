// The clock and the decision: the timer over the ticks, time up after exactly 600 of them
// at 60 s, the last tenth's paint counted, nothing rolling or sounding under the win
// screen, a tie starting the match over in the same mode, and a restart.
#include "game/levels/33_paint_fight/paint_fight_rules.hpp"
#include "game/levels/33_paint_fight/tests/paint_fight_fixture.hpp"

namespace fo::game::testing {
namespace {

class ClockTest : public PaintFightTest {};

TEST_F(ClockTest, TheTimerShowsTheNearestWholeSecondAtEachTick) {
    open();
    chooseMode(false);
    Level_33& g = *game();
    ASSERT_TRUE(waitFor([&] { return g.playing(); }, 2));
    struct Case {
        int tick;
        const char* shown;
    };
    for (const Case& c : {Case{0, "60"}, Case{5, "60"}, Case{6, "59"}, Case{14, "59"}, Case{15, "58"},
                          Case{25, "58"}, Case{26, "57"}, Case{594, "1"}, Case{595, "0"}, Case{599, "0"}}) {
        ASSERT_TRUE(untilTick(c.tick)) << c.tick;
        EXPECT_EQ(g.ticks(), c.tick);
        EXPECT_EQ(label(g.timerText), c.shown) << "tick " << c.tick;
        EXPECT_EQ(label(g.blueTimerText), c.shown) << "the same for blue";
    }
}

TEST_F(ClockTest, TimeIsUpAfterExactlySixHundredTicksAtSixtySeconds) {
    open();
    chooseMode(false);
    Level_33& g = *game();
    ASSERT_TRUE(waitFor([&] { return g.playing(); }, 2));
    const float started = now();  // the clock's first tick was in the frame just run
    hold("w", 0.5f);  // red paints a little, so the end is a decision
    ASSERT_TRUE(waitFor([&] { return g.gameOver(); }, 61));
    EXPECT_NEAR(now() - started, 60.0f, 0.03f);
    EXPECT_EQ(g.ticks(), 600) << "no 601st tick";
    EXPECT_EQ(label(g.timerText), "0");
    EXPECT_TRUE(shown(ui().RedWinScreen));
    EXPECT_EQ(prefs().getInt("PaintFight_Red"), 1);
    EXPECT_FALSE(floor().shown()) << "the plain floor shows under the result";
    EXPECT_TRUE(shown(g.spriteBg));
}

TEST_F(ClockTest, PaintLaidInTheLastTenthCountsAndDecides) {
    Level_33& g = start(false);
    // Blue leads by a little at the last tick...
    floor().paintCapsule({0, 2}, {0, 2}, 0.8f, PaintChannel::Blue, g.blueRollerColor);
    ASSERT_TRUE(untilTick(599));
    ASSERT_FALSE(g.gameOver());
    EXPECT_GT(g.blueCount, g.redCount);
    // ...and red paints more in the tenth after it.
    floor().paintCapsule({0, -2}, {0, -2}, 1.2f, PaintChannel::Red, g.redRollerColor);
    ASSERT_TRUE(waitFor([&] { return g.gameOver(); }, 0.2f));
    EXPECT_EQ(g.redCount, paint_fight::wholePercent(share(true)));
    EXPECT_TRUE(shown(ui().RedWinScreen));
    EXPECT_FALSE(shown(ui().BlueWinScreen));
}

TEST_F(ClockTest, AtTimeUpTheRollersStopAndNeitherRollsOnNorPaints) {
    Level_33& g = start(false);
    floor().paintCapsule({0, 0}, {0, 0}, 1, PaintChannel::Red, g.redRollerColor);  // red leads: a decision
    ASSERT_TRUE(untilTick(590));
    key("w", true);
    key("left", true);
    wait(0.3f);
    ASSERT_TRUE(g.redRollingSource.get()->isPlaying()) << "a moving roller sounds";
    ASSERT_TRUE(g.blueRollingSource.get()->isPlaying());
    ASSERT_TRUE(waitFor([&] { return g.gameOver(); }, 1.5f));
    for (bool isRed : {true, false}) {
        SCOPED_TRACE(isRed ? "red" : "blue");
        AudioSource& rolling = *(isRed ? g.redRollingSource : g.blueRollingSource).get();
        EXPECT_FALSE(rolling.isPlaying());
        EXPECT_EQ(rolling.volume, 0.0f);
        EXPECT_FALSE(roller(isRed)._paint.get()->gameObject().activeSelf());
    }
    const Vec2 at = red().position();
    const double painted = share(true);
    wait(1.0f);
    EXPECT_EQ(red().position(), at) << "the key still held moves nothing";
    EXPECT_EQ(share(true), painted);
    key("w", false);
    key("left", false);
}

TEST_F(ClockTest, ATieShowsDrawThenStartsTheMatchOverInTheSameMode) {
    Level_33& g = start(true, Difficulty::Hard);
    // Keep the computer home: equal shares, painted by hand.
    ai().stopActivity();
    blue().canMove = false;
    wait(0.2f);
    floor().clear();
    floor().paintCapsule({-1, -2}, {1, -2}, 0.5f, PaintChannel::Red, g.redRollerColor);
    floor().paintCapsule({-1, 2}, {1, 2}, 0.5f, PaintChannel::Blue, g.blueRollerColor);
    ASSERT_TRUE(untilTick(600));
    ASSERT_TRUE(waitFor([&] { return resultText() == "Draw!"; }, 0.2f));
    EXPECT_EQ(g.redCount, g.blueCount);
    EXPECT_GT(g.redCount, 0);
    EXPECT_EQ(countOf("sound", "draw"), 1);
    EXPECT_FALSE(g.matchDecided());
    EXPECT_FALSE(shown(ui().RedWinScreen) || shown(ui().BlueWinScreen));
    // Everything back as at the start...
    wait(0.1f);
    EXPECT_FALSE(g.playing());
    EXPECT_EQ(share(true) + share(false), 0.0) << "the floor is clean again";
    EXPECT_EQ(red().position(), red().startPosition);
    EXPECT_EQ(blue().position(), blue().startPosition);
    EXPECT_EQ(label(g.timerText), "60");
    EXPECT_EQ(label(g.redPercentageText), "0%");
    // ...and a second later play again, against the same computer.
    ASSERT_TRUE(waitFor([&] { return g.playing(); }, 1.0f));
    EXPECT_EQ(resultText(), "");
    EXPECT_EQ(g.currentPlayer, Player::AI);
    EXPECT_EQ(ai().currentDifficulty, Difficulty::Hard);
    EXPECT_LT(g.ticks(), 2);
    EXPECT_NEAR(blue()._moveDir.length(), 1.0f, 1e-4f) << "the computer drives again";
    // The new match ends in its own decision.
    ASSERT_TRUE(waitFor([&] { return g.gameOver(); }, 61));
    EXPECT_TRUE(shown(ui().BlueWinScreen)) << "red stood still";
    EXPECT_EQ(prefs().getInt("AllTimesRed") + prefs().getInt("AllTimesBlue"), 1);
}

TEST_F(ClockTest, ARestartPutsEverythingHomeAndPlaysOnASecondLaterWithoutACountdown) {
    Level_33& g = start(false);
    hold("w", 0.5f);
    hold("down", 0.5f);
    deploy(Level_33_PowerType::Speed, {1.4f, -2.5f});
    ASSERT_GT(share(true), 0.0);
    press("Canvas/inGamePanel/restartButton");
    EXPECT_FALSE(shown(ui().CountDownScreen));
    EXPECT_FALSE(g.playing());
    EXPECT_EQ(share(true) + share(false), 0.0);
    EXPECT_EQ(red().position(), red().startPosition);
    step();
    EXPECT_EQ(powers().gameObject().childCount(), 0u) << "no power-up left on the floor";
    ASSERT_TRUE(waitFor([&] { return g.playing(); }, 1.1f));
    EXPECT_EQ(label(g.timerText), "60");
    hold("w", 0.5f);
    EXPECT_GT(share(true), 0.0) << "red plays the new match";
}

}  // namespace
}  // namespace fo::game::testing
