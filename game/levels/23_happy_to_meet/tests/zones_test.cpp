// The touch zones and the keys: each finger drives the paddle of the half it lies in, within
// that paddle's reach; blue's half takes nothing while the computer plays it.
#include "game/levels/23_happy_to_meet/tests/hockey_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace hockey_table;

TEST_F(HockeyTest, EachPaddleFollowsTheFingerInItsOwnHalfWithinItsReach) {
    play(false);
    fingerAt(kRedFinger, {-2, -3});
    fingerAt(kBlueFinger, {4.9f, 8.5f});  // past blue's reach: the paddle stops at its corner
    wait(1);
    EXPECT_NEAR(at(redPaddle()).x, -2, 0.01f);
    EXPECT_NEAR(at(redPaddle()).y, -3, 0.01f);
    EXPECT_NEAR(at(bluePaddle()).x, kBlueMax.x, 0.01f);
    EXPECT_NEAR(at(bluePaddle()).y, kBlueMax.y, 0.01f);
    // Lifted, each keeps where it went.
    fingerUp(kRedFinger);
    fingerUp(kBlueFinger);
    wait(0.5f);
    EXPECT_NEAR(at(redPaddle()).x, -2, 0.01f);
    EXPECT_NEAR(at(bluePaddle()).x, kBlueMax.x, 0.01f);
}

TEST_F(HockeyTest, AFingerOnTheCentreLineMovesNoPaddle) {
    play(false);
    fingerAt(kRedFinger, {2.5f, 0});
    wait(0.5f);
    EXPECT_EQ(at(redPaddle()), kRedStart);
    EXPECT_EQ(at(bluePaddle()), kBlueStart);
    EXPECT_EQ(game()->redTrigger.get()->touchID, -1);
}

TEST_F(HockeyTest, OfTwoFingersInOneHalfTheFirstDrives) {
    play(false);
    fingerAt(kRedFinger, {-3, -2});
    step();
    fingerAt(kBlueFinger, {3, -6});
    wait(0.6f);
    EXPECT_NEAR(at(redPaddle()).x, -3, 0.01f);
    EXPECT_EQ(game()->redTrigger.get()->touchID, 0);
    // The first lifted, the other one takes over.
    fingerUp(kRedFinger);
    wait(0.6f);
    EXPECT_NEAR(at(redPaddle()).x, 3, 0.01f);
}

TEST_F(HockeyTest, BluesHalfIgnoresFingersAndKeysAgainstTheComputer) {
    play(true, Difficulty::Hard);
    // A goal the computer has no time to meet is not the point here: keep the puck away.
    ai().targetPos = Vec3{kBlueStart, 0};
    fingerAt(kBlueFinger, {-3, 4});
    key("left", true);
    wait(0.5f);
    EXPECT_EQ(game()->blueTrigger.get()->touchID, -1);
    EXPECT_GT(at(bluePaddle()).x, -1) << "a finger dragged the computer's paddle";
    key("left", false);
}

TEST_F(HockeyTest, TheSideKeysMoveThePaddleWithinItsReach) {
    play(false);
    key("a", true);
    key("up", true);
    wait(2);
    EXPECT_NEAR(at(redPaddle()).x, kRedMin.x, 0.01f);
    EXPECT_NEAR(at(bluePaddle()).y, kBlueMax.y, 0.01f);
    key("a", false);
    key("up", false);
}

// In the two-player match the computer's easing must not pull blue's paddle back to the
// computer's own target, and once decided nobody's paddle moves.
TEST_F(HockeyTest, TheComputersEasingRunsOnlyInItsOwnMatch) {
    play(false);
    ai().targetPos = Vec3{kBlueStart, 0};
    fingerAt(kBlueFinger, {3, 3});
    wait(1);
    EXPECT_NEAR(at(bluePaddle()).x, 3, 0.01f);
    EXPECT_NEAR(at(bluePaddle()).y, 3, 0.01f);
    fingerUp(kBlueFinger);
    game()->blueWins = 6;
    lay({0, -7.6f}, {0, -1});
    step();
    ASSERT_EQ(game()->currentState, GameState::GameOver);
    fingerAt(kRedFinger, {2, -2});
    ai().targetPos = Vec3{-3, 6, 0};
    wait(1);
    EXPECT_EQ(at(redPaddle()), kRedStart);
    EXPECT_NEAR(at(bluePaddle()).x, 3, 0.01f);
}

}  // namespace
}  // namespace fo::game::testing
