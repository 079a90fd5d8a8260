// The computer at each difficulty: it shoots half a second after its turn begins and not
// before, only in its turn at a resting table; Hard pots a ball lined up with a pocket from
// across the table at its capped power; with no blue ball left every difficulty plays the
// black instead of stalling; a panel over the play holds its shot until it goes; and a
// whole match from the home screen against it ends on a win screen with the result counted.
#include "game/levels/10_pool_ball/tests/pool_fixture.hpp"

namespace fo::game::testing {
namespace {

class ComputerTest : public PoolTest, public ::testing::WithParamInterface<Difficulty> {
protected:
    // Red's turn ends with a shot that pots nothing: the computer's turn begins at rest.
    void handOver(Level_10& g) {
        pullAndRelease({-0.4f, 0});
        ASSERT_TRUE(untilRest());
        ASSERT_EQ(g.currentState, GameState::AITurn);
    }
};

TEST_P(ComputerTest, ShootsHalfASecondIntoItsTurnAtABlueBall) {
    Level_10& g = play(true, GetParam());
    clearTableBut({ballOf(BallKind::Blue, 0), ballOf(BallKind::Black), ballOf(BallKind::Red)});
    lay(*ballOf(BallKind::Blue, 0), {0, 3});
    lay(*ballOf(BallKind::Black), {2.5f, 4});
    lay(*ballOf(BallKind::Red), {-2.5f, 4});
    lay(cue(), {0, -3});
    settle();
    handOver(g);
    Vec2 from = cue().position();
    wait(Level_10_AI::kShotDelay - 3 * Engine::kHeadlessFrame);
    EXPECT_FALSE(g.shotRolling()) << "not before its delay";
    wait(4 * Engine::kHeadlessFrame);
    ASSERT_TRUE(g.shotRolling()) << "a shot within its delay";
    EXPECT_EQ(g.shotBy(), GameState::AITurn);
    Vec2 v = cue().rb->velocity();
    Vec2 toBlue = (ballOf(BallKind::Blue, 0)->transform().position2D() - from).normalized();
    // Easy aims straight at the ball with its pull cut on each axis and a little off to the
    // side; the others aim one unit past the ball.
    EXPECT_GT(Vec2::dot(v.normalized(), toBlue), GetParam() == Difficulty::Easy ? 0.8f : 0.95f)
        << "at the one blue ball";
}

TEST_P(ComputerTest, WithNoBlueBallLeftItPlaysTheBlack) {
    Level_10& g = play(true, GetParam());
    Level_10_Ball* black = ballOf(BallKind::Black);
    clearTableBut({black, ballOf(BallKind::Red)});
    g.blueWins = kBallsPerSide;
    lay(*black, {-1.5f, 3});
    lay(*ballOf(BallKind::Red), {2.5f, 4});
    lay(cue(), {0, -3});
    settle();
    handOver(g);
    wait(Level_10_AI::kShotDelay + 2 * Engine::kHeadlessFrame);
    ASSERT_TRUE(g.shotRolling()) << "no stall without blue balls";
    Vec2 v = cue().rb->velocity().normalized();
    Vec2 toBlack = (black->transform().position2D() - Vec2{0, -3}).normalized();
    EXPECT_GT(Vec2::dot(v, toBlack), GetParam() == Difficulty::Easy ? 0.8f : 0.9f);
}

// A panel over the play (the in-level ad after a blue pot, say) holds the computer's shot:
// whether it came up before the turn began or during the half-second delay, nothing is
// planned or shot behind it, and the shot follows once it has gone.
TEST_P(ComputerTest, HoldsItsShotWhileAPanelClosesTheGate) {
    struct Case {
        const char* name;
        bool closedBeforeTheTurn;
    };
    for (const Case c : {Case{"closed as red's shot rolls", true}, Case{"closed during the delay", false}}) {
        SCOPED_TRACE(c.name);
        boot();
        Level_10& g = play(true, GetParam());
        clearTableBut({ballOf(BallKind::Blue, 0), ballOf(BallKind::Red)});
        lay(*ballOf(BallKind::Blue, 0), {0, 3});
        lay(*ballOf(BallKind::Red), {-2.5f, 4});
        lay(cue(), {0, -3});
        settle();
        GameObject& blocker = rt().scene().createObject("Blocker");
        pullAndRelease({-0.4f, 0});
        if (c.closedBeforeTheTurn) ui().panelToBlockInput.push_back(blocker.handle());
        ASSERT_TRUE(untilRest());
        ASSERT_EQ(g.currentState, GameState::AITurn);
        if (!c.closedBeforeTheTurn) ui().panelToBlockInput.push_back(blocker.handle());
        ASSERT_FALSE(ui().DetectInput());
        const bool pendingAtClose = ai().isInvoking("_MakeMove");
        for (int i = 0; i < 120; ++i) {
            step();
            ASSERT_FALSE(g.shotRolling()) << "no shot behind the panel, frame " << i;
            ASSERT_EQ(ai().isInvoking("_MakeMove"), pendingAtClose) << "nothing planned behind it, frame " << i;
        }
        ui().panelToBlockInput.pop_back();
        ASSERT_TRUE(ui().DetectInput());
        wait(Level_10_AI::kShotDelay + 2 * Engine::kHeadlessFrame);
        ASSERT_TRUE(g.shotRolling()) << "the shot once the gate opens";
        EXPECT_EQ(g.shotBy(), GameState::AITurn);
    }
}

INSTANTIATE_TEST_SUITE_P(Difficulties, ComputerTest,
                         ::testing::Values(Difficulty::Easy, Difficulty::Medium, Difficulty::Hard),
                         [](const auto& info) { return std::string(difficultyName(info.param)); });

// The computer's power stops at five: from the far half of the table its shot still reaches
// the ball and sends it on.
TEST_F(PoolTest, HardsCappedShotFromAcrossTheTableReachesItsBall) {
    Level_10& g = play(true, Difficulty::Hard);
    Level_10_Ball* blue = ballOf(BallKind::Blue, 0);
    clearTableBut({blue, ballOf(BallKind::Red)});
    lay(*blue, {0, 4});
    lay(*ballOf(BallKind::Red), {-3, -5.5f});
    lay(cue(), {0, -4});
    settle();
    // Red's turn ends without a pot: a tap on the cue ball is a shot of no strength.
    engine->tap(screenOf(cue().position()));
    ASSERT_TRUE(untilRest());
    ASSERT_EQ(g.currentState, GameState::AITurn);
    wait(0.55f);
    ASSERT_TRUE(g.shotRolling());
    EXPECT_NEAR(cue().rb->velocity().length(), pool::kComputerPowerCap / pool_table::kBallMass, 0.3f);
    ASSERT_TRUE(untilRest());
    Level_10_Ball* after = ballOf(BallKind::Blue, 0);
    if (after) {
        EXPECT_GT(Vec2::distance(after->transform().position2D(), {0, 4}), 1.0f) << "the ball was reached";
    } else {
        EXPECT_EQ(g.blueWins, 1) << "reached and potted";
    }
}

TEST_F(PoolTest, MediumTurnsToHardOnceSevenRedsAreDown) {
    Level_10& g = play(true, Difficulty::Medium);
    Level_10_Ball* near = ballOf(BallKind::Blue, 0);
    Level_10_Ball* far = ballOf(BallKind::Blue, 1);
    clearTableBut({near, far});
    lay(*near, {2.6f, 5.2f});
    lay(*far, {-2, 0});
    lay(cue(), {1.5f, 2});
    settle();
    g.redWins = 7;
    // Red passes with a tap: the computer shoots from where the cue ball was laid.
    engine->tap(screenOf(cue().position()));
    ASSERT_TRUE(untilRest());
    ASSERT_EQ(g.currentState, GameState::AITurn);
    wait(0.55f);
    ASSERT_TRUE(g.shotRolling());
    // Hard's pick: the aim point nearest the cue ball, whatever the random draw says.
    Vec2 v = cue().rb->velocity().normalized();
    Vec2 toNear = (near->transform().position2D() - Vec2{1.5f, 2}).normalized();
    Vec2 toFar = (far->transform().position2D() - Vec2{1.5f, 2}).normalized();
    EXPECT_GT(Vec2::dot(v, toNear), 0.9f);
    EXPECT_LT(Vec2::dot(v, toFar), 0.5f);
}

// From the home screen to the win screen and back: red breaks, the computer plays its
// turns while red passes with a tap on the cue ball, and after six of them red drops the
// black with a straight shot, early: the computer's side wins, and it is counted.
TEST_F(PoolTest, AWholeMatchAgainstHardEndsOnAWinScreenAndIsCounted) {
    Level_10& g = play(true, Difficulty::Hard);
    uint64_t loads = rt().sceneLoadCount();
    pullAndRelease({0.1f, -pool_table::kPullLimit});
    int computerTurns = 0;
    GameState last = g.currentState;
    for (int i = 0; i < 60 * 240 && computerTurns < 6 && !g.matchDecided(); ++i) {
        if (g.currentState == GameState::AITurn && last != GameState::AITurn) ++computerTurns;
        last = g.currentState;
        if (g.currentState == GameState::Player1Turn && g.tableAtRest() && ui().DetectInput())
            engine->tap(screenOf(cue().position()));
        else
            step();
    }
    for (int i = 0; i < 60 * 60 && !g.matchDecided() && !(g.currentState == GameState::Player1Turn && g.tableAtRest());
         ++i)
        step();
    if (!g.matchDecided()) {
        Level_10_Ball* black = ballOf(BallKind::Black);
        ASSERT_TRUE(black);
        ASSERT_LT(g.redWins, kBallsPerSide);
        Vec2 pocket = hole("Hole top left")->transform().position2D();
        Vec2 at{-2.9f, 5.4f};
        clearTableBut({black});
        lay(*black, at);
        lay(cue(), at + (at - pocket).normalized() * 4);
        settle();
        pullAndRelease(pullToward(at, 0.6f));
        ASSERT_TRUE(untilRest());
    }
    ASSERT_TRUE(g.matchDecided());
    EXPECT_EQ(g.currentState, GameState::GameOver);
    bool blueWon = shown(ui().BlueWinScreen);
    EXPECT_NE(blueWon, shown(ui().RedWinScreen));
    wait(6.5f);
    EXPECT_EQ(rt().sceneLoadCount(), loads + 1);
    EXPECT_EQ(engine->prefs().getInt(blueWon ? "PoolBall_Blue" : "PoolBall_Red"), 1);
    EXPECT_EQ(countOf("event", "PoolBall_Hard"), 1);
}

}  // namespace
}  // namespace fo::game::testing
