// A rally on the headless table: a ball that leaves an end scores once for the right side
// and then waits at that end untouched; a return bounces once whatever the frame rate; the
// returns the rays cannot aim still reach the far end; nothing of a flight plays on a
// waiting ball.
#include <cmath>
#include <vector>

#include "engine/effects/animator.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/levels/02_ping_pong/tests/table_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace ping_pong_table;

bool zoomed(const Handle<TextRenderer>& label) {
    const auto* a = label.get()->gameObject().getComponent<Animator>();
    return a && !a->isInState("Idle");
}

TEST_F(TableTennisTest, ABallOffAnEndScoresOnceAndWaitsUntouchedAtThatEnd) {
    struct Case {
        float x;
        bool lowerEnd;
        bool redScores;
    };
    const Case cases[] = {{0, true, false},  {8.9f, true, false}, {9.2f, true, true},  {-9.2f, true, true},
                          {0, false, true}, {-8.9f, false, true}, {9.2f, false, false}, {-9.2f, false, false}};
    Level_02& g = play(true, Difficulty::Hard);
    for (const Case& c : cases) {
        SCOPED_TRACE("x " + std::to_string(c.x) + (c.lowerEnd ? " lower end" : " upper end"));
        g.redWins = g.blueWins = 0;
        Level_02_Ball& b = ball();
        b.transform().setPosition(Vec2{c.x, c.lowerEnd ? -14.9f : 14.9f});
        b.isReset = false;
        b.direction = {0, c.lowerEnd ? -1.0f : 1.0f};
        step(4);
        EXPECT_EQ(g.redWins, c.redScores ? 1 : 0);
        EXPECT_EQ(g.blueWins, c.redScores ? 0 : 1);
        EXPECT_TRUE(zoomed(c.redScores ? g.redWinText : g.blueWinText));
        EXPECT_FALSE(zoomed(c.redScores ? g.blueWinText : g.redWinText));
        ASSERT_TRUE(b.isReset);
        const Vec2 spot{0, c.lowerEnd ? -4.0f : 4.0f};
        EXPECT_EQ(b.position(), spot);
        // Keep both bats away: only a touch may start the ball again.
        g.bluePaddle.get()->transform().setPosition(Vec2{-8, 13});
        ai().targetPos = {-8, 13, 0};
        wait(1.0f);
        EXPECT_EQ(b.position(), spot);
        EXPECT_EQ(b.bounces, 0) << "a waiting ball plays no bounce";
        EXPECT_EQ(g.redWins + g.blueWins, 1);
        wait(0.5f);  // the zoom back to rest
    }
}

TEST_F(TableTennisTest, ATopSpeedReturnBouncesOncePerFlightAtEitherFrameRate) {
    Level_02& g = play(false);
    // Both bats aside, out of the returns' way.
    for (bool red : {true, false}) {
        const Vec2 aside{-kBatReachX, red ? -kEndLineY : kEndLineY};
        zone(red).targetPos = Vec3{aside, 0};
        (red ? redBat() : blueBat()).transform().setPosition(aside);
    }
    // Returns from a few depths, so the bounce falls anywhere between two frames.
    struct Case {
        float fps, depth;
        bool red;
    };
    std::vector<Case> cases;
    for (float fps : {30.0f, 60.0f})
        for (float depth : {6.0f, 6.2f, 6.4f, 6.6f})
            for (bool red : {true, false}) cases.push_back({fps, depth, red});
    for (const Case& c : cases) {
        g.redWins = g.blueWins = 0;  // so many points would end the match
        SCOPED_TRACE(std::to_string(int(c.fps)) + " fps, from " + std::to_string(c.depth) + (c.red ? " red" : " blue"));
        Level_02_Ball& b = ball();
        const int before = b.bounces;
        strike({1, c.red ? -c.depth : c.depth}, {-0.4f, c.red ? -1.0f : 1.0f}, 200);
        EXPECT_FLOAT_EQ(b.speed, kBallMaxSpeed);
        EXPECT_NEAR(b.currentScale(), 1.0f, 1e-5f);
        float smallest = 2;
        bool done = false;
        for (float t = 0; t < 3 && !done; t += 1 / c.fps) {
            engine->frame(1 / c.fps);
            done = b.isReset;
            if (!done) smallest = std::min(smallest, b.currentScale());
        }
        ASSERT_TRUE(done) << "the return never left the far end";
        EXPECT_EQ(b.bounces - before, 1);
        EXPECT_LT(smallest, 0.75f) << "the ball never came down to the table";
    }
}

TEST_F(TableTennisTest, AReturnTheRaysCannotAimStillReachesTheFarEnd) {
    Level_02& g = play(false);
    // No end line to find: the fallback corner lies level with the ball, to its right.
    find("Levels/PingPong/BlueWall")->getComponent<Collider2D>()->setEnabled(false);
    Level_02_Ball& b = ball();
    b.redTurnExtremeRight = {7, -5};
    strike({0, -5}, {-1, 0});
    EXPECT_NEAR(b.direction.x, 0.3f, 1e-5f);
    EXPECT_NEAR(b.direction.y, 0.7f, 1e-5f);
    EXPECT_TRUE(std::isfinite(b.midPoint.x) && std::isfinite(b.midPoint.y));
    // The bounce on the way to where the path crosses the end line.
    EXPECT_NEAR(b.midPoint.y, -5 + 0.65f * 18, 1e-3f);
    ASSERT_TRUE(untilPoint(4));
    EXPECT_EQ(g.redWins + g.blueWins, 1);
}

TEST_F(TableTennisTest, AFlightWithNoLengthKeepsItsSizeAndBouncesAtOnce) {
    play(false);
    find("Levels/PingPong/BlueWall")->getComponent<Collider2D>()->setEnabled(false);
    Level_02_Ball& b = ball();
    b.blueLineY = -5;  // the far end line through the ball itself
    strike({0, -5}, {0, -1});
    EXPECT_LT(b.maxDis, 1e-4f);
    EXPECT_EQ(b.bounces, 1);
    step(5);
    EXPECT_FLOAT_EQ(b.currentScale(), 1);
    EXPECT_EQ(b.bounces, 1);
}

TEST_F(TableTennisTest, CoincidentCentresAndAFastSceneSpeedStillGiveASoundReturn) {
    play(false);
    Level_02_Ball& b = ball();
    b.normalSpeed = 25;  // a scene speed above the cap
    strike({2, -6}, {0, 0}, 8);
    EXPECT_FLOAT_EQ(b.direction.x, 0);
    EXPECT_FLOAT_EQ(b.direction.y, 0.7f);
    EXPECT_FLOAT_EQ(b.speed, 25);
    step();
    EXPECT_GT(b.rb.get()->velocity().y, 17);
}

TEST_F(TableTennisTest, NoBounceOnAWaitingBallAtTheStartOrAfterAPoint) {
    Level_02& g = play(false);
    Level_02_Ball& b = ball();
    EXPECT_TRUE(b.isHit);
    wait(1);
    EXPECT_EQ(b.bounces, 0);
    // Struck, then out before its bounce: the ball that waits again plays nothing.
    strike({0, 10}, {0, 1});
    b.transform().setPosition(Vec2{0, -15.5f});
    step(2);
    ASSERT_TRUE(b.isReset);
    EXPECT_EQ(g.blueWins, 1);
    EXPECT_TRUE(b.isHit);
    wait(1);
    EXPECT_EQ(b.bounces, 0);
}

}  // namespace
}  // namespace fo::game::testing
