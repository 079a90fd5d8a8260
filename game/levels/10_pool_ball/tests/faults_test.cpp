// The faults a literal reading of the rules would have, each pinned down: the rest test
// fires once per shot, a touch shoots only through a press the gate took by its own
// pointer, a restart is refused mid-shot and after the match, a resting table stays
// asleep, and empty clip or pocket lists play and shoot nothing.
#include "game/levels/10_pool_ball/tests/pool_fixture.hpp"

namespace fo::game::testing {
namespace {

// Lays the cue ball and one red ball for a gentle shot that pots nothing.
class FaultTest : public PoolTest {
protected:
    void quietTable() {
        clearTableBut({ballOf(BallKind::Red), ballOf(BallKind::Blue), ballOf(BallKind::Black)});
        lay(*ballOf(BallKind::Red), {-2, 4});
        lay(*ballOf(BallKind::Blue), {0, 4});
        lay(*ballOf(BallKind::Black), {2, 4});
        lay(cue(), {1, -3});
        settle();
    }
};

TEST_F(FaultTest, TheTurnPassesOnceWhenTheTableRestsAndThenStays) {
    Level_10& g = play(false);
    quietTable();
    int redMarkers = 0;
    pullAndRelease({-0.4f, 0});
    ASSERT_TRUE(g.shotRolling());
    ASSERT_TRUE(untilRest());
    EXPECT_EQ(g.currentState, GameState::Player2Turn);
    // Every later frame sees a resting table: nothing flips the turn back and forth.
    for (int i = 0; i < 180; ++i) {
        step();
        ASSERT_EQ(g.currentState, GameState::Player2Turn) << "frame " << i;
        redMarkers += shown(ui().yourTurn_Red_Hand);
    }
    EXPECT_EQ(redMarkers, 0);
}

TEST_F(FaultTest, TheCueBallsPotAnimationDoesNotEndTheShot) {
    Level_10& g = play(false);
    quietTable();
    pullAndRelease({-0.4f, 0});
    step(3);
    lay(cue(), hole("Hole bottom right")->transform().position2D());
    // While it drops (0.75 s) and waits to come back (0.25 s) nobody's turn changes.
    for (int i = 0; i < 55; ++i) {
        step();
        ASSERT_EQ(g.currentState, GameState::Player1Turn) << "frame " << i;
        ASSERT_TRUE(g.shotRolling());
    }
    ASSERT_TRUE(untilRest());
    EXPECT_EQ(g.currentState, GameState::Player2Turn);
}

TEST_F(FaultTest, APressDuringTheCountdownReleasedAfterItShootsNothing) {
    play(false);  // waits the countdown out, so start again from a fresh game
    boot();
    open();
    chooseMode(false);
    wait(0.5f);
    ASSERT_FALSE(ui().DetectInput()) << "the countdown still blocks";
    Vec2 s0 = screenOf(cue().position());
    engine->input().pointerDown(1, s0);
    step();
    wait(1.5f);
    ASSERT_TRUE(ui().DetectInput());
    engine->input().pointerMove(1, s0 + Vec2{0, 120});
    step();
    engine->input().pointerUp(1);
    step();
    EXPECT_FALSE(game()->shotRolling());
    EXPECT_TRUE(cue().isSleep);
    EXPECT_EQ(cue().rb->velocity(), Vec2());
}

TEST_F(FaultTest, OnlyThePointerThatPressedShootsAndACancelledTouchPutsTheCueDown) {
    Level_10& g = play(false);
    Vec2 s0 = screenOf(cue().position());
    engine->input().pointerDown(1, s0);
    step();
    engine->input().pointerMove(1, s0 + Vec2{0, 150});
    step(3);
    EXPECT_EQ(cue().aimingPointer(), std::optional<int>(1));
    EXPECT_EQ(cue().lineRenderer.get()->points.size(), 2u) << "the aim shows its lines";
    // A second finger on the cue ball takes nothing over, and its lift shoots nothing.
    engine->input().pointerDown(2, s0);
    step();
    engine->input().pointerUp(2);
    step();
    EXPECT_FALSE(g.shotRolling());
    EXPECT_EQ(cue().aimingPointer(), std::optional<int>(1));
    // The touch is cancelled (focus lost): the aim ends without a shot.
    engine->input().cancelAllPointers();
    step();
    EXPECT_FALSE(g.shotRolling());
    EXPECT_FALSE(cue().aimingPointer());
    EXPECT_TRUE(cue().lineRenderer.get()->points.empty());
    wait(0.3f);
    EXPECT_FLOAT_EQ(camera().orthographicSize, g.cameraSize);
    EXPECT_EQ(g.currentState, GameState::Player1Turn);
}

TEST_F(FaultTest, AFingerPastTheSideZoomsOutAndTheReleaseBringsTheViewBack) {
    Level_10& g = play(false);
    Vec2 s0 = screenOf(cue().position());
    engine->input().pointerDown(1, s0);
    step();
    engine->input().pointerMove(1, {float(engine->config().width) - 2, s0.y});
    wait(3);
    float zoomed = camera().orthographicSize;
    EXPECT_GT(zoomed, g.cameraSize + 1);
    EXPECT_LE(zoomed, pool::zoomCap(g.cameraSize) + 1e-3f);
    engine->input().pointerUp(1);
    step();
    EXPECT_TRUE(g.shotRolling());
    wait(0.3f);
    EXPECT_FLOAT_EQ(camera().orthographicSize, g.cameraSize);
}

TEST_F(FaultTest, RestartIsRefusedWhileAShotRollsAndAfterTheMatch) {
    Level_10& g = play(false);
    quietTable();
    pullAndRelease({-0.4f, 0});
    ASSERT_TRUE(g.shotRolling());
    press("Canvas/inGamePanel/restartButton");
    EXPECT_TRUE(g.shotRolling()) << "the shot rolls on";
    EXPECT_EQ(g.allBalls.size(), 15u);
    EXPECT_EQ(countOf("debug", "restart ignored while a shot is rolling"), 1);
    ASSERT_TRUE(untilRest());
    EXPECT_EQ(g.currentState, GameState::Player2Turn);
    // At rest a restart racks afresh with red to break.
    press("Canvas/inGamePanel/restartButton");
    EXPECT_EQ(g.currentState, GameState::Player1Turn);
    int onTable = 0;
    for (const auto& h : g.allBalls) onTable += h.get() && h.get()->onTable();
    EXPECT_EQ(onTable, 15);
    EXPECT_EQ(g.redWins + g.blueWins, 0);
    // Decided: the restart leaves the result alone.
    g.redWins = 7;
    quietTable();
    pullAndRelease({-0.4f, 0});
    lay(*ballOf(BallKind::Black), hole("Hole top left")->transform().position2D());
    wait(1);
    ASSERT_EQ(g.currentState, GameState::GameOver);
    tapWhere("Canvas/inGamePanel/restartButton");  // under the win screen now
    EXPECT_EQ(g.currentState, GameState::GameOver);
    EXPECT_TRUE(shown(ui().RedWinScreen));
}

TEST_F(FaultTest, ARestartCancelsTheComputersPendingShot) {
    Level_10& g = play(true, Difficulty::Hard);
    quietTable();
    pullAndRelease({-0.4f, 0});
    ASSERT_TRUE(untilRest());
    ASSERT_EQ(g.currentState, GameState::AITurn);
    ASSERT_TRUE(ai().isInvoking("_MakeMove"));
    press("Canvas/inGamePanel/restartButton");
    EXPECT_EQ(g.currentState, GameState::Player1Turn);
    EXPECT_FALSE(ai().isInvoking("_MakeMove"));
    wait(1);
    EXPECT_FALSE(g.shotRolling()) << "no computer shot on red's turn";
}

TEST_F(FaultTest, ARestingTableStaysAsleep) {
    Level_10& g = play(false);
    settle();
    for (int i = 0; i < 120; ++i) {
        step();
        ASSERT_TRUE(g.allBallsSleeping()) << "frame " << i;
        ASSERT_FALSE(cue().rb->isAwake()) << "frame " << i;
    }
    // A slow ball is stopped dead and falls asleep half a second later.
    Level_10_Ball& b = *ballOf(BallKind::Red, 6);
    b.rb->setVelocity({0.5f, 0});
    step();
    EXPECT_EQ(b.rb->velocity(), Vec2());
    wait(0.6f);
    EXPECT_FALSE(b.rb->isAwake());
}

TEST_F(FaultTest, NoHitClipsMeansSilenceAndNoPocketsMeansNoComputerShot) {
    Level_10& g = play(true, Difficulty::Hard);
    g.ballHits.clear();
    g.PlayHit(10);  // nothing to pick from: no sound, no fault
    EXPECT_EQ(countOf("sound", "hit"), 0);
    quietTable();
    pullAndRelease({-0.4f, 0});
    ASSERT_TRUE(untilRest());
    ASSERT_EQ(g.currentState, GameState::AITurn);
    g.allHoles.clear();
    wait(1);
    EXPECT_FALSE(g.shotRolling());
    EXPECT_GE(countOf("debug", "no ball or no pocket"), 1);
    // Medium looks for a pocket too; Easy needs none.
    g.ChangeAIDifficulty(int(Difficulty::Medium));
    ai().MakeMove();
    wait(0.6f);
    EXPECT_FALSE(g.shotRolling());
    g.ChangeAIDifficulty(int(Difficulty::Easy));
    ai().MakeMove();
    wait(0.6f);
    EXPECT_TRUE(g.shotRolling());
}

}  // namespace
}  // namespace fo::game::testing
