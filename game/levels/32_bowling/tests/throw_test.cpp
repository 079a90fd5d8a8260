// Throwing: a swipe's length and sideways part as the ball's push, the lane speed held
// after it, one throw a turn (a second swipe mid-roll does nothing), and the lane speed and
// the wall rule going on while the input gate is closed.
#include "game/levels/32_bowling/tests/bowling_fixture.hpp"

namespace fo::game::testing {
namespace {

struct SwipeCase {
    const char* what;
    Vec2 d;        // the swipe, screen pixels
    bool redLane;
    bool throws;
    Vec3 impulse;  // as the ball is pushed
};

class SwipeThrow : public BowlingTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeThrow, ASwipeIsAPushThenTheLaneSpeed) {
    const SwipeCase& c = GetParam();
    auto impulse = Level_32_BallPlayer::SwipeImpulse(c.d, c.redLane, 10, 2);
    ASSERT_EQ(impulse.has_value(), c.throws);
    if (c.throws) {
        EXPECT_NEAR(impulse->x, c.impulse.x, 0.01f);
        EXPECT_NEAR(impulse->y, 0, 1e-6f);
        EXPECT_NEAR(impulse->z, c.impulse.z, 0.01f);
    }
    // The same swipe by a finger on the game.
    Level_32& g = play(false);
    if (!c.redLane) {
        bowlStraight();
        waitForTheNextTurn();
        ASSERT_EQ(g.activeLane(), &lane(false));
    }
    Level_32_BallPlayer& b = ball(c.redLane);
    Rigidbody3D& rb = *b.ballRigidbody.get();
    const size_t bowled = size_t(countOf("sound", "swoosh"));
    swipe(kFrom, kFrom + c.d, kBlueFinger);
    EXPECT_EQ(b.hasThrown, c.throws) << c.what;
    EXPECT_EQ(size_t(countOf("sound", "swoosh")), bowled + (c.throws ? 1 : 0)) << c.what;
    if (!c.throws) {
        wait(1);
        EXPECT_LT(rb.velocity().length(), 1e-3f) << c.what << ": a dropped swipe leaves the ball where it is";
        return;
    }
    // Sideways the push stays (a step of drift damping and floor friction aside); along the
    // lane the ball runs at the lane speed from the frame it was thrown.
    EXPECT_NEAR(rb.velocity().x, c.impulse.x / bowling::kBallMass, 0.05f + std::fabs(c.impulse.x) * 0.01f) << c.what;
    step(2);
    EXPECT_NEAR(rb.velocity().z, c.redLane ? 5 : -5, 1e-4f) << c.what << ": the lane speed holds from the next frame";
}

// 500 px at (300, 400): sideways 0.6 x 2 = 1.2 against 1 along, at full power.
INSTANTIATE_TEST_SUITE_P(
    Swipes, SwipeThrow,
    ::testing::Values(SwipeCase{"short49", {0, -49}, true, false, {}},
                      SwipeCase{"just50", {0, -50}, true, true, {0, 0, 3}},
                      SwipeCase{"full500", {0, -500}, true, true, {0, 0, 10}},
                      SwipeCase{"longerStillFull", {0, -900}, true, true, {0, 0, 10}},
                      SwipeCase{"diagonal", {300, -400}, true, true, {7.682f, 0, 6.402f}},
                      SwipeCase{"anySwipeGoesForward", {300, 400}, true, true, {7.682f, 0, 6.402f}},
                      SwipeCase{"blueLane", {300, 400}, false, true, {7.682f, 0, -6.402f}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(BowlingTest, ASecondSwipeMidRollThrowsNothingAndTheThrowCountsOnce) {
    Level_32& g = play(false);
    bowlStraight();
    Level_32_BallPlayer& b = ball(true);
    ASSERT_TRUE(b.hasThrown);
    wait(0.5f);
    const float vx = b.ballRigidbody.get()->velocity().x;
    swipe(kFrom, kFrom + Vec2{400, -300});
    EXPECT_FALSE(b.isSwiping) << "no swipe starts while the ball rolls";
    step();
    EXPECT_NEAR(b.ballRigidbody.get()->velocity().x, vx, 0.05f) << "no second push";
    // A second throw asked of the ball outright does nothing either.
    b.endTouchPosition = b.startTouchPosition + Vec2{0, -400};
    EXPECT_FALSE(b.ThrowBall());
    wait(Level_32_BallPlayer::kScoreDelay);
    EXPECT_EQ(g.redStates, 4) << "one throw taken";
    EXPECT_EQ(g.blueStates, 5);
    EXPECT_EQ(g.activeLane(), &lane(false)) << "one change of turn, to blue";
    wait(3);
    EXPECT_EQ(g.redStates, 4);
    EXPECT_EQ(g.activeLane(), &lane(false)) << "and no second one behind it";
}

// While a blocking panel is up nobody may swipe, but a ball on its way keeps its lane
// speed, and a wall still stops its drift.
TEST_F(BowlingTest, TheLaneSpeedAndTheWallRuleRunWithTheGateClosed) {
    play(false);
    swipe(kFrom, kFrom + Vec2{500, -120});  // hard to the right: into the gutter
    Level_32_BallPlayer& b = ball(true);
    ASSERT_TRUE(b.hasThrown);
    GameObject& blocker = rt().scene().createObject("Blocker");
    ui().panelToBlockInput.push_back(blocker.handle());
    ASSERT_FALSE(ui().DetectInput());
    Rigidbody3D& rb = *b.ballRigidbody.get();
    ASSERT_TRUE(waitFor([&] { return b.transform().position().x > bowling::kLaneHalfWidth; }, 2.5f)) << "into the gutter";
    wait(0.2f);
    const float z0 = b.transform().position().z;
    wait(0.5f);
    EXPECT_NEAR(rb.velocity().z, 5, 1e-4f);
    // Rubbing along the wall costs it a little within each step; without the lane speed it
    // would have slowed to the push's own 1.6 m/s long before.
    EXPECT_GT(b.transform().position().z - z0, 2.3f);
    EXPECT_LT(b.transform().position().x, bowling::kGutterEdge);
    EXPECT_NEAR(rb.velocity().x, 0, 0.05f) << "the wall stopped its drift";
    ui().panelToBlockInput.pop_back();
}

}  // namespace
}  // namespace fo::game::testing
