// Paddle and rail hits in the running game: which paddle decides the rules, what the
// forecast keeps, and a puck that is solid and at rest after every goal.
#include <cmath>

#include "game/levels/23_happy_to_meet/tests/hockey_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace hockey_table;

TEST_F(HockeyTest, RedReturnsThePuckFromAnywhereInItsHalf) {
    play(false);
    // Well up red's half, far above its lowest reach: the old edge rule ignored this.
    EXPECT_TRUE(ball().CanCollide(-3, true));
    EXPECT_TRUE(ball().CanCollide(-0.4f, true));
    EXPECT_FALSE(ball().CanCollide(-7.2f, true));
    EXPECT_FALSE(ball().CanCollide(7.2f, false));
    // And through the physics: a puck coming down onto a still red paddle goes back up at
    // the normal speed.
    place(redPaddle(), {0, -3});
    step();
    lay({0, -1.5f}, {0, -1});
    ball().isReset = false;
    ASSERT_TRUE(waitFor([&] { return ball().direction.y > 0; }, 1));
    EXPECT_FLOAT_EQ(ball().speed, ball().normalSpeed);
}

struct HalfCase {
    const char* name;
    bool redPaddle;
    Vec2 ball;    // just across the centre line, or on it
    Vec2 paddle;
};
class PaddleDecides : public HockeyTest, public ::testing::WithParamInterface<HalfCase> {};

TEST_P(PaddleDecides, ThePuckGoesAwayFromThePaddleThatMetIt) {
    const HalfCase& c = GetParam();
    play(false);
    lay(c.ball, {1, 0});
    GameObject& p = c.redPaddle ? redPaddle() : bluePaddle();
    place(p, c.paddle);
    ball().PaddleHit(p);
    EXPECT_EQ(ball().direction.y > 0, c.redPaddle) << "dy " << ball().direction.y;
    EXPECT_GE(std::fabs(ball().direction.y), 0.7f);
}
INSTANTIATE_TEST_SUITE_P(Table, PaddleDecides,
                         ::testing::Values(HalfCase{"BlueJustBelowTheLine", false, {0.5f, -0.2f}, {0, 0.6f}},
                                           HalfCase{"RedJustAboveTheLine", true, {0.5f, 0.2f}, {0, -0.6f}},
                                           HalfCase{"RedOnTheLineSideways", true, {0.8f, 0}, {0, 0}},
                                           HalfCase{"BlueOnTheLineSideways", false, {-0.8f, 0}, {0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HockeyTest, ARedHitForecastsBluesEndAndAMissedRayKeepsTheLastForecast) {
    play(true, Difficulty::Hard);
    lay({0.5f, -3}, {0, -1});
    place(redPaddle(), {0.5f, -3.85f});
    ball().PaddleHit(redPaddle());
    EXPECT_NEAR(ai().hitPoint.y, kEndY, 0.1f);
    EXPECT_NEAR(ai().hitPoint.x, 0.5f, 0.01f);
    // A ray that meets no line (here with the line taken away) forecasts nothing.
    const Vec3 before = ai().hitPoint;
    find("Levels/HappyToMeet/Table/BlueEndLine")->setActive(false);
    lay({3.9f, -6.5f}, {0, -1});
    place(redPaddle(), {3.3f, -7.1f});
    ball().PaddleHit(redPaddle());
    ASSERT_GT(ball().direction.x, 0.29f);
    EXPECT_EQ(ai().hitPoint, before);
    EXPECT_FALSE(std::isnan(ai().hitPoint.x));
}

TEST_F(HockeyTest, ARailMirrorsThePuckAndRenewsTheForecast) {
    play(true, Difficulty::Hard);
    lay({3, 2}, {0.3f, 0.7f});
    ball().isReset = false;
    ASSERT_TRUE(waitFor([&] { return ball().direction.x < 0; }, 1)) << "the puck never met the rail";
    EXPECT_GT(ball().direction.y, 0);
    EXPECT_NEAR(ball().direction.length(), 1, 1e-4f);
    EXPECT_NEAR(ai().hitPoint.y, kEndY, 0.1f);
    EXPECT_LT(ai().hitPoint.x, 4);
}

TEST_F(HockeyTest, AfterAGoalThePuckIsSolidStillAndWithoutItsTrail) {
    play(false);
    ball().circleCollider.get()->setTrigger(true);
    ball().StartMovingBall();
    EXPECT_FALSE(ball().circleCollider.get()->isTrigger()) << "the first rally would pass through everything";
    lay({1, 2}, {0.3f, 0.7f});
    ball().isReset = false;
    ball().HitEffect(false);
    wait(0.3f);
    ASSERT_FALSE(ball().trailRenderer.get()->points().empty());
    ball().circleCollider.get()->setTrigger(true);
    lay({1, 7.6f}, {0.3f, 0.7f});
    ball().rb.get()->setVelocity({6, 14});
    step();
    EXPECT_EQ(game()->redWins, 1);
    EXPECT_EQ(ball().rb.get()->velocity(), Vec2{});
    EXPECT_FALSE(ball().circleCollider.get()->isTrigger());
    EXPECT_TRUE(ball().trailRenderer.get()->points().empty());
    step(5);
    EXPECT_EQ(ballAt(), Vec2{});
}

}  // namespace
}  // namespace fo::game::testing

namespace fo::game::testing {
namespace {

struct PaceCase {
    bool vsComputer;
    Difficulty chosen;
    float multiplier;
};
class Pace : public HockeyTest, public ::testing::WithParamInterface<PaceCase> {};

// The difficulty on the panel sets the pace in both modes: Hard runs the puck 1.3 times as fast.
TEST_P(Pace, HardRunsThePuckFaster) {
    const PaceCase& c = GetParam();
    open();
    ui().aiDifficultyDropdown.get()->setValue(static_cast<int>(c.chosen));  // two players: left as it stood
    chooseMode(c.vsComputer, c.chosen);
    wait(kPastTheCountdown + 0.7f);
    EXPECT_FLOAT_EQ(ball().speedMultiplier, c.multiplier);
    EXPECT_NEAR(ball().rb.get()->velocity().length(), ball().speed * c.multiplier, 0.01f);
}
INSTANTIATE_TEST_SUITE_P(Table, Pace,
                         ::testing::Values(PaceCase{true, Difficulty::Hard, 1.3f}, PaceCase{true, Difficulty::Medium, 1},
                                           PaceCase{false, Difficulty::Hard, 1.3f},
                                           PaceCase{false, Difficulty::Easy, 1}));

}  // namespace
}  // namespace fo::game::testing
