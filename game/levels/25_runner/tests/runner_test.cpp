// The runners: the flip and where it lands, who may flip and when, what a coin and an
// obstacle do to the count, the deadline and its winner, what the end of the match and a
// restart leave behind.
#include <cmath>

#include "game/levels/25_runner/tests/runner_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace runner;

// Holds the hurdles where a test puts them.
void stopScroll(RunnerTest& t) { t.game().spawnParent.get()->Stop(); }

// --- The flip ---------------------------------------------------------------------------------

struct FlipCase {
    const char* name;
    bool red;
    bool fromFloor;
};
class Flip : public RunnerTest, public ::testing::WithParamInterface<FlipCase> {};

// From the floor to the ceiling and back, each landing at its surface less Height (the
// ceiling's 0.1 inset included), the figure upright on red's floor and blue's ceiling and
// upside down on the others; a press in mid-flip does nothing.
TEST_P(Flip, LandsAtItsSurfaceTurnedItsWay) {
    const FlipCase c = GetParam();
    play(false);
    emptyLanes();
    Level_25_Runner& r = runner(c.red);
    if (!c.fromFloor) {
        flipKey(c.red);
        land(c.red);
    }
    ASSERT_EQ(r.isOnTop, !c.fromFloor);
    const float ground = r.groundPos.get()->transform().position().y;
    const float top = r.topPos.get()->transform().position().y;
    const float s = c.red ? 1.0f : -1.0f;
    const float expected = c.fromFloor ? top - s * (kRoofInset + r.Height) : ground + s * r.Height;
    const int flipsBefore = r.flips;
    flipKey(c.red);
    EXPECT_FALSE(r.canJump) << "a flip takes its time";
    flipKey(c.red);  // mid-flip: ignored
    EXPECT_EQ(r.flips, flipsBefore + 1);
    wait(r.jumpTime + 0.05f);
    EXPECT_TRUE(r.canJump);
    EXPECT_EQ(r.isOnTop, c.fromFloor);
    EXPECT_NEAR(runnerY(c.red), expected, 1e-3f);
    const bool upright = c.red == !c.fromFloor;  // red on its floor, blue on its ceiling
    EXPECT_NEAR(r.figure.get()->transform().up().y, upright ? 1.0f : -1.0f, 1e-3f);
    EXPECT_NEAR(r._spriteRenderer.get()->transform().localRotation.w, 1.0f, 1e-3f) << "the picture turns back";
    EXPECT_TRUE(shown(r.idle));
}

INSTANTIATE_TEST_SUITE_P(SidesAndSurfaces, Flip,
                         ::testing::Values(FlipCase{"RedFromFloor", true, true}, FlipCase{"RedFromCeiling", true, false},
                                           FlipCase{"BlueFromFloor", false, true},
                                           FlipCase{"BlueFromCeiling", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A finger on the own half flips the own runner only, a coin or an obstacle under the finger
// taking nothing from it; the other half's finger flips the other runner.
TEST_F(RunnerTest, AFingerFlipsItsSideEvenOverACoin) {
    play(false);
    emptyLanes();
    stopScroll(*this);
    const Vec2 at = runner(true).transform().position2D() + Vec2{2.0f, 0};
    place(true, 0, kFloorRow, at.x);  // a coin exactly under the finger
    place(true, 2, kFloorRow, at.x + 0.2f);
    tapWorld({at.x, runner(true).transform().position().y - 0.55f});
    EXPECT_EQ(runner(true).flips, 1);
    EXPECT_EQ(runner(false).flips, 0);
    land(true);
    tapLane(false);
    EXPECT_EQ(runner(false).flips, 1);
    EXPECT_EQ(runner(true).flips, 1);
}

// The runners stand on their floors from the scene's opening, still and silent, and take no
// press until play begins.
TEST_F(RunnerTest, RunnersWaitOnTheirFloorsUntilPlayBegins) {
    open();
    for (bool red : {true, false}) {
        EXPECT_FALSE(runner(red).isOnTop);
        EXPECT_FALSE(runner(red).canJump);
        const float ground = runner(red).groundPos.get()->transform().position().y;
        EXPECT_NEAR(runnerY(red), ground + (red ? 1.3f : -1.3f), 1e-3f);
    }
    EXPECT_EQ(countOf("sound", game().jumpSfx.name), 0) << "no flip sound at the opening";
    chooseMode(false);
    wait(1.0f);  // in the countdown
    flipKey(true);
    EXPECT_EQ(runner(true).flips, 0);
    EXPECT_FALSE(runner(true).canJump);
    wait(0.6f);
    EXPECT_TRUE(runner(true).canJump);
    flipKey(true);
    EXPECT_EQ(runner(true).flips, 1);
    EXPECT_EQ(countOf("sound", game().jumpSfx.name), 1);
}

// --- Coins and obstacles --------------------------------------------------------------------

struct CountCase {
    int before;
    bool coin;
    int after;
};
class Count : public RunnerTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(Count, ACoinAddsOneAnObstacleTakesFiveNeverBelowNought) {
    const CountCase c = GetParam();
    play(false);
    emptyLanes();
    stopScroll(*this);
    for (bool red : {true, false}) {
        (red ? game().redCount : game().blueCount) = c.before;
        onRunner(red, c.coin);
        step(3);
        EXPECT_EQ(count(red), c.after);
        EXPECT_EQ(countText(red), std::to_string(c.after));
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, Count,
                         ::testing::Values(CountCase{0, true, 1}, CountCase{7, true, 8}, CountCase{12, false, 7},
                                           CountCase{5, false, 0}, CountCase{3, false, 0}, CountCase{0, false, 0}));

// After a coin the runner's collider rests 0.2 s: a second coin on it then counts only once
// the collider is back.
TEST_F(RunnerTest, AfterAContactTheRunnerRestsAFifthOfASecond) {
    play(false);
    emptyLanes();
    stopScroll(*this);
    onRunner(true, true);
    step(2);
    ASSERT_EQ(count(true), 1);
    onRunner(true, true);
    wait(0.1f);
    EXPECT_EQ(count(true), 1) << "counted inside the lockout";
    wait(0.15f);
    EXPECT_EQ(count(true), 2);
}

// An obstacle still under the runner when its collider returns costs nothing more.
TEST_F(RunnerTest, AnObstacleCostsOnceHoweverLongItStays) {
    play(false);
    emptyLanes();
    stopScroll(*this);
    game().redCount = 20;
    onRunner(true, false);
    wait(1.5f);
    EXPECT_EQ(count(true), 15);
    EXPECT_EQ(runner(true).obstacles, 1);
}

// --- The deadline ---------------------------------------------------------------------------

struct WinCase {
    int red, blue;
    bool redWins;
};
class Deadline : public RunnerTest, public ::testing::WithParamInterface<WinCase> {};

// No decision before winTimer; then one, by the counts, equal ones to blue.
TEST_P(Deadline, TheHigherCountWinsEqualCountsGoToBlue) {
    const WinCase c = GetParam();
    play(false);
    emptyLanes();
    spawner().cancelInvoke("SpawnHurdle");
    const float started = now() - (kPastTheCountdown - 1.5f);
    game().redCount = c.red;
    game().blueCount = c.blue;
    wait(float(game().winTimer) - (now() - started) - 0.1f);
    EXPECT_FALSE(decided());
    EXPECT_EQ(winScreens(), 0);
    wait(0.2f);
    ASSERT_TRUE(decided());
    EXPECT_EQ(winScreens(), 1);
    EXPECT_TRUE(shown(c.redWins ? ui().RedWinScreen : ui().BlueWinScreen));
    EXPECT_FALSE(shown(c.redWins ? ui().BlueWinScreen : ui().RedWinScreen));
    wait(1.0f);
    EXPECT_EQ(winScreens(), 1);
}

INSTANTIATE_TEST_SUITE_P(Counts, Deadline,
                         ::testing::Values(WinCase{3, 2, true}, WinCase{2, 3, false}, WinCase{4, 4, false},
                                           WinCase{0, 0, false}, WinCase{30, 0, true}));

// Once the match is over nothing moves a count: a flip on its way lands without letting the
// runner go, a hurdle met is ignored, and the computer's jump still pending never comes.
TEST_F(RunnerTest, AfterTheEndNothingChangesTheCounts) {
    play(true, Difficulty::Hard);
    emptyLanes();
    stopScroll(*this);
    game().UpdateScore(true, 4);
    game().UpdateScore(false, 6);
    ai().invoke("Jump", 0.3f, [this] { ai().Jump(); });
    flipKey(true);
    ASSERT_FALSE(runner(true).canJump);
    game().CheckWinCondition();
    ASSERT_TRUE(decided());
    const int blueFlips = runner(false).flips;
    wait(1.0f);
    EXPECT_FALSE(runner(true).canJump) << "the landing let the runner go";
    EXPECT_FALSE(ai()._collider.get()->enabled());
    EXPECT_EQ(runner(false).flips, blueFlips) << "the computer's pending jump came";
    onRunner(true, true);
    onRunner(false, false);
    flipKey(true);
    step(5);
    EXPECT_EQ(count(true), 4);
    EXPECT_EQ(count(false), 6);
    EXPECT_EQ(countText(true), "4");
    EXPECT_EQ(winScreens(), 1);
}

// A restart in play starts play again: one spawner (a pair a second) and one deadline (45 s
// from the restart); counts, runners and the computer back to the start; once the match is
// over it does nothing.
TEST_F(RunnerTest, ARestartLeavesOneSpawnerAndOneDeadline) {
    play(true, Difficulty::Hard);
    wait(10);
    game().redCount = 3;
    flipKey(true);
    ASSERT_GT(ai().a, 0);
    ASSERT_FALSE(decided()) << now() << " red " << count(true) << " blue " << count(false);
    press(ui().restartButton);
    const float restarted = now();
    EXPECT_EQ(count(true), 0);
    EXPECT_EQ(ai().a, 0);
    EXPECT_FALSE(runner(true).isOnTop);
    wait(0.5f);
    EXPECT_LE(int(spawner().hurdles().size()), 2);
    wait(10.2f);
    EXPECT_NEAR(spawner().pairs, 11, 1) << "the spawner runs twice";
    wait(45 - (now() - restarted) - 0.2f);
    EXPECT_FALSE(decided()) << "the old deadline ended the new match";
    wait(0.4f);
    EXPECT_TRUE(decided());
    EXPECT_EQ(winScreens(), 1);
    const int red = count(true), blue = count(false);
    tapWhere(ui().restartButton.get()->gameObject().path());  // under the win screen
    step();
    game().RestartGame();
    EXPECT_EQ(count(true), red);
    EXPECT_EQ(count(false), blue);
    EXPECT_TRUE(decided());
}

// Hurdles leave once out of view, so a whole match keeps only the few in sight.
TEST_F(RunnerTest, HurdlesGoOnceTheyLeaveTheView) {
    play(false);
    size_t most = 0;
    for (int i = 0; i < 40; ++i) {
        wait(1.0f);
        most = std::max(most, spawner().hurdles().size());
    }
    EXPECT_GE(spawner().pairs, 40);
    EXPECT_LE(most, 10u);
}

// Keys: red's Space flips red, blue's Enter flips blue; against the computer blue's keys and
// blue's half take nothing.
TEST_F(RunnerTest, BlueTakesNoKeyOrFingerAgainstTheComputer) {
    play(true, Difficulty::Easy);
    emptyLanes();
    spawner().cancelInvoke("SpawnHurdle");
    flipKey(false);
    land(false);
    tapLane(false);
    land(false);
    EXPECT_EQ(runner(false).flips, 0);
    flipKey(true);
    EXPECT_EQ(runner(true).flips, 1);
}

TEST_F(RunnerTest, EachSidesButtonKeyFlipsItsRunner) {
    play(false);
    emptyLanes();
    flipKey(false);
    EXPECT_EQ(runner(false).flips, 1);
    EXPECT_EQ(runner(true).flips, 0);
    land(false);
    key("right shift", true);  // a second button does not flip
    step();
    key("right shift", false);
    step();
    EXPECT_EQ(runner(false).flips, 1);
}

}  // namespace
}  // namespace fo::game::testing
