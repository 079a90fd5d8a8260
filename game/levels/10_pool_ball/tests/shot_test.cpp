// Shots on the table: a straight shot pots the ball it aims at, a full-power break spreads
// the rack and the table comes to rest, and the pull's gate: only a press the gate took,
// by its own pointer, shoots; a cancelled touch and a stale press shoot nothing.
#include "game/levels/10_pool_ball/tests/pool_fixture.hpp"

namespace fo::game::testing {
namespace {

TEST_F(PoolTest, AStraightShotPotsTheBallItAimsAtAndRedShootsAgain) {
    Level_10& g = play(false);
    Level_10_Ball* red = ballOf(BallKind::Red);
    clearTableBut({red});
    GameObject* pocket = hole("Hole top left");
    ASSERT_TRUE(pocket);
    Vec2 p = pocket->transform().position2D();
    Vec2 ballAt{-2.9f, 5.4f};
    Vec2 line = (ballAt - p).normalized();
    lay(*red, ballAt);
    lay(cue(), ballAt + line * 4);
    settle();
    pullAndRelease(pullToward(ballAt, 0.6f));
    EXPECT_TRUE(g.shotRolling());
    ASSERT_TRUE(untilRest());
    EXPECT_EQ(g.redWins, 1);
    EXPECT_EQ(g.blueWins, 0);
    EXPECT_EQ(g.currentState, GameState::Player1Turn) << "an own pot gives another shot";
    EXPECT_FALSE(ballOf(BallKind::Red)) << "the potted ball is gone";
}

TEST_F(PoolTest, AFullBreakSpreadsTheRackAndTheTableComesToRest) {
    Level_10& g = play(false);
    pullAndRelease({0, -pool_table::kPullLimit});
    ASSERT_TRUE(untilRest(30)) << "the table never came to rest";
    // A packed rack takes the hit as one heavy lump and barely parts; a true break sends
    // a good third of it more than a ball's width and a half from its spot.
    int moved = 0;
    for (size_t i = 0; i < g.allBalls.size(); ++i) {
        Level_10_Ball* b = g.allBalls[i].get();
        if (!b || Vec2::distance(b->transform().position2D(), g.rack[i].position) > 1.0f) ++moved;
    }
    EXPECT_GE(moved, 5) << "a full break opens the rack";
    EXPECT_TRUE(cue().isSleep);
}

}  // namespace
}  // namespace fo::game::testing
