// "Your shot" at the end of the side to play: up only while that side, a person, may shoot
// — not in the countdown, not while balls roll, not for the computer, not after the match.
#include "game/levels/10_pool_ball/tests/pool_fixture.hpp"

namespace fo::game::testing {
namespace {

class YourShotTest : public PoolTest {
protected:
    bool redShows() { return shown(game()->redYourShot); }
    bool blueShows() { return shown(game()->blueYourShot); }
    // A soft push off to the side that reaches no ball: the turn passes once it rests.
    void pass() {
        pullAndRelease({0.6f, 0});
        ASSERT_TRUE(untilRest());
    }
};

TEST_F(YourShotTest, ShowsAtTheEndOfTheSideToPlayWhileItMayShoot) {
    open();
    chooseMode(false);
    wait(0.5f);
    EXPECT_FALSE(redShows()) << "not during the countdown";
    wait(kPastTheCountdown);
    Level_10& g = *game();
    EXPECT_TRUE(redShows());
    EXPECT_FALSE(blueShows());

    pullAndRelease({0.6f, 0});
    ASSERT_TRUE(g.shotRolling());
    EXPECT_FALSE(redShows()) << "not while the shot rolls";
    EXPECT_FALSE(blueShows());
    ASSERT_TRUE(untilRest());
    step();
    ASSERT_EQ(g.currentState, GameState::Player2Turn);
    EXPECT_FALSE(redShows());
    EXPECT_TRUE(blueShows());
    // Turned with blue's end, so it reads from the top.
    EXPECT_NEAR(game()->blueYourShot.get()->transform().transformDirection({0, 1, 0}).y, -1, 1e-3f);

    g.CheckWinCondition(Player::Player1);
    step();
    EXPECT_FALSE(redShows());
    EXPECT_FALSE(blueShows());
}

TEST_F(YourShotTest, TheComputerIsNotToldItsShot) {
    Level_10& g = play(true);
    EXPECT_TRUE(redShows());
    pass();
    step();
    ASSERT_EQ(g.currentState, GameState::AITurn);
    EXPECT_FALSE(redShows());
    EXPECT_FALSE(blueShows());
}

}  // namespace
}  // namespace fo::game::testing
