// The robot's cycle as its steps add up: 3.5 s of green, a dark quarter second and three
// blinks (5.25 s in all, not the 5 s a round figure would give), half a second of turning on
// red, 3.5 s of watching, and green again at once. Sampled clear of every change. A restart
// runs one fresh cycle; once the match is decided the cycle ends with its phase.
#include <ostream>
#include <string>

#include "game/levels/18_klutz/tests/klutz_fixture.hpp"

namespace fo::game::testing {
namespace {

using Phase = Level_18_Robot::Phase;

struct Sample {
    float at;  // seconds after the first green light
    Phase phase;
    bool greenLamp, redLamp, eyes;
};
void PrintTo(const Sample& s, std::ostream* os) { *os << "at " << s.at << " s"; }

const Sample kTimeline[] = {
    {0.2f, Phase::Green, true, false, false},  {3.4f, Phase::Green, true, false, false},
    {3.6f, Phase::Blink, false, false, false}, {3.85f, Phase::Blink, true, false, false},
    {4.1f, Phase::Blink, false, false, false}, {4.4f, Phase::Blink, true, false, false},
    {4.9f, Phase::Blink, true, false, false},
    // Past the round 5 s the green phase still runs: its last blink goes dark.
    {5.15f, Phase::Blink, false, false, false}, {5.4f, Phase::Turn, false, true, true},
    {5.65f, Phase::Turn, false, true, true},    {5.85f, Phase::Watch, false, true, true},
    {9.1f, Phase::Watch, false, true, true},    {9.4f, Phase::Green, true, false, false},
    {14.65f, Phase::Turn, false, true, true},   {15.1f, Phase::Watch, false, true, true},
};

TEST_F(KlutzTest, TheCycleFollowsItsStepsAtEverySample) {
    start(true);
    EXPECT_FLOAT_EQ(robot().greenPhaseLength(), 5.25f);
    for (const Sample& s : kTimeline) {
        SCOPED_TRACE(::testing::PrintToString(s));
        until(s.at);
        ASSERT_FALSE(anyoneShot());
        EXPECT_EQ(robot().phase(), s.phase);
        EXPECT_EQ(robot().isGreen, s.phase != Phase::Watch) << "watching only after the turn";
        EXPECT_EQ(shown(robot().robotLight_Green), s.greenLamp);
        EXPECT_EQ(shown(robot().robotLight_Red), s.redLamp);
        EXPECT_EQ(shown(robot().robotEyeLight), s.eyes);
        // The computer walks through the green phase and stands from the red light on.
        EXPECT_EQ(ai().makeMovement, s.phase == Phase::Green || s.phase == Phase::Blink);
        // The music plays with the green light, the hum while it watches.
        EXPECT_EQ(game()->musicBG.get()->isPlaying(), s.phase == Phase::Green || s.phase == Phase::Blink);
        EXPECT_EQ(game()->laserBG.get()->isPlaying(), s.phase == Phase::Watch);
    }
}

TEST_F(KlutzTest, TheEyesBeamsGrowOverTheTurn) {
    start(false);
    until(5.3f);
    GameObject& beam = *robot().robotLight_1.get();
    EXPECT_LT(beam.transform().localScale.x, 0.5f);
    until(5.8f);
    EXPECT_NEAR(beam.transform().localScale.x, 1, 1e-3f);
    EXPECT_NEAR(robot().robotLight_2.get()->transform().localScale.y, 1, 1e-3f);
}

// A restart mid-watch: one fresh cycle from green at once, nothing of the old one left.
TEST_F(KlutzTest, ARestartRunsOneFreshCycle) {
    start(false);
    hold("w");
    until(2.0f);
    lift("w");
    until(7.0f);
    ASSERT_EQ(robot().phase(), Phase::Watch);
    press("Canvas/inGamePanel/restartButton");
    step();
    EXPECT_EQ(red().position(), (Vec2{klutz_track::kRedStartX, klutz_track::kStartY}));
    EXPECT_NEAR(camera().transform().localPosition.y, 0, 1e-4f);
    const float restartedAt = now();
    EXPECT_TRUE(waitFor([this] { return robot().phase() == Phase::Green; }, 0.1f));
    EXPECT_EQ(robot().runningRoutines(), 1u);
    EXPECT_EQ(robot().robotLight_1.get()->transform().localScale.x, 0.0f);
    // Exactly one watch in the next cycle, from 5.75 s to 9.25 s after the restart.
    float watchFrom = -1, watchTo = -1;
    int watches = 0;
    bool watching = false;
    while (now() - restartedAt < 9.6f) {
        step();
        const bool w = !robot().isGreen;
        if (w && !watching) {
            ++watches;
            watchFrom = now() - restartedAt;
        }
        if (!w && watching) watchTo = now() - restartedAt;
        watching = w;
        ASSERT_LE(robot().runningRoutines(), 1u);
    }
    EXPECT_EQ(watches, 1);
    EXPECT_NEAR(watchFrom, 5.75f, 0.05f);
    EXPECT_NEAR(watchTo, 9.25f, 0.05f);
    EXPECT_FALSE(anyoneShot());
}

// A restart that reaches the controller during the countdown: the first green light still
// waits for play to open, and the computer still sets off with it.
TEST_F(KlutzTest, ARestartInTheCountdownStillWaitsForPlay) {
    open();
    chooseMode(true, Difficulty::Hard);
    wait(0.5f);
    game()->RestartGame();
    step();
    EXPECT_EQ(robot().phase(), Phase::Idle);
    EXPECT_FALSE(ui().DetectInput());
    ASSERT_TRUE(waitFor([this] { return ui().DetectInput(); }, 1.5f));
    step();
    EXPECT_EQ(robot().phase(), Phase::Green);
    EXPECT_EQ(robot().runningRoutines(), 1u);
    wait(1.6f);  // the computer's speed comes a countdown after the restart
    EXPECT_TRUE(ai().makeMovement);
    EXPECT_EQ(ai().moveSpeed, Level_18_AI::speedFor(Difficulty::Hard));
    EXPECT_GT(blue().position().y, klutz_track::kStartY);
}

// A tournament game starts at once against the computer at Medium.
TEST_F(KlutzTest, InATournamentTheRaceStartsAtOnce) {
    // A start resets the tournament keys, so the running tournament is written after it.
    prefs().setInt("isTornamentPvP", 0);
    prefs().setInt("curTorVal", 10);
    open();
    EXPECT_FALSE(shown(ui().choicePanel));
    EXPECT_TRUE(game()->playsComputer());
    EXPECT_EQ(game()->aiDifficulty(), static_cast<int>(Difficulty::Medium));
    ASSERT_TRUE(waitFor([this] { return robot().phase() == Phase::Green; }, 2.0f));
    EXPECT_FALSE(shown(game()->blueController));
    EXPECT_TRUE(shown(game()->allObstacles[0]));
}

TEST_F(KlutzTest, ARestartAfterTheDecisionChangesNothing) {
    start(false);
    until(6.0f);
    hold("up");  // blue moves while the robot watches
    ASSERT_TRUE(waitFor([this] { return blue().isDead; }, 0.2f));
    lift("up");
    const uint64_t generation = game()->matchGeneration();
    game()->RestartGame();
    EXPECT_EQ(game()->matchGeneration(), generation);
    EXPECT_TRUE(blue().isDead);
    EXPECT_TRUE(red().isWin);
    EXPECT_TRUE(logged("debug", "restart ignored"));
    // The cycle ends with its phase: no green light comes after the watch.
    until(9.6f);
    EXPECT_NE(robot().phase(), Phase::Green);
    EXPECT_EQ(robot().runningRoutines(), 0u);
}

}  // namespace
}  // namespace fo::game::testing
