// The ball's rules: the racket's return (slope, speed, trail, which side swings), the
// bounces, and the faults mended in how it serves, hits, bounces and meets the players.
#include <cmath>
#include <string>

#include "game/levels/30_tennis/tests/tennis_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace tennis;

class BallTest : public TennisTest {
public:
    // A racket of the side's player, its sweet spot where the paddle's first child is.
    Collider2D& paddle(bool redSide) {
        GameObject* p = find(std::string("Tennis/") + (redSide ? "RedPlayer" : "BluePlayer") + "/Racket/Paddle");
        if (!p) p = (redSide ? red() : blue()).racket.get()->child(0);
        return *p->getComponent<Collider2D>();
    }
    Vec2 sweetSpot(bool redSide) { return paddle(redSide).gameObject().child(0)->transform().position2D(); }
};

// Ball side x offset from the sweet spot -> the return. The slope is the y of the unit vector
// from the sweet spot to the ball, clamped to -0.35..0.5; within 0.6 it is a fire ball.
TEST_F(BallTest, TheRacketSendsItBackWithASlopeFromTheSweetSpot) {
    struct Case {
        const char* what;
        bool redSide;
        Vec2 offset;
        float slope;
        bool fire;
    };
    const Case cases[] = {
        {"red, square on", true, {0.4f, 0}, 0, true},
        {"red, a little high", true, {0.3f, 0.4f}, 0.5f, true},  // 0.8 clamped to 0.5
        {"red, high, outside the fire", true, {0.45f, 1.0f}, 0.5f, false},
        {"red, low at 45 degrees", true, {0.4f, -0.4f}, -0.35f, true},  // -s45 clamped
        {"red, just under the clamp", true, {0.5f, -0.15f}, -0.15f / std::sqrt(0.25f + 0.0225f), true},
        {"red, just outside the fire", true, {0.61f, 0}, 0, false},
        {"red, coincident centres", true, {0, 0}, 0, true},
        {"blue, square on", false, {-0.4f, 0}, 0, true},
        {"blue, low, outside the fire", false, {-0.5f, -0.6f}, -0.35f, false},
        {"blue, slightly high", false, {-0.55f, 0.2f}, 0.2f / std::sqrt(0.3025f + 0.04f), true},
    };
    play(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        putBall(sweetSpot(c.redSide) + c.offset);
        ball().direction = {c.redSide ? -1.0f : 1.0f, 0.1f};
        const int swingsBefore = countOf("sound", "hit");
        ball().HitRacket(paddle(c.redSide));
        EXPECT_EQ(ball().direction.x, c.redSide ? 1.0f : -1.0f) << "back toward the other side";
        EXPECT_NEAR(ball().direction.y, c.slope, 1e-4f);
        EXPECT_EQ(ball().isFire, c.fire);
        EXPECT_FLOAT_EQ(ball().speed, ball().start_speed * (c.fire ? kFireSpeedUp : 1.0f));
        EXPECT_EQ(shown(ball().fireTrail.get()->gameObject().handle()), c.fire) << "the fire trail only for a fire ball";
        EXPECT_EQ(ball().simpleTrail.get()->time, c.fire ? 0.0f : kServeTrailTime) << "exactly one trail";
        EXPECT_GT(countOf("sound", "hit"), swingsBefore) << "the hitting side's racket sounds";
        EXPECT_TRUE(tween::isTweening(*(c.redSide ? red() : blue()).racket.get())) << "and swings";
        EXPECT_FALSE(tween::isTweening(*(c.redSide ? blue() : red()).racket.get())) << "the other one stays";
        wait(0.5f);
    }
}

// A fire ball's next ordinary hit or serve is at the start speed again.
TEST_F(BallTest, TheFireLastsOneReturn) {
    play(false);
    putBall(sweetSpot(true) + Vec2{0.35f, 0});
    ball().HitRacket(paddle(true));
    ASSERT_TRUE(ball().isFire);
    putBall(sweetSpot(false) + Vec2{-0.4f, 1.2f});
    ball().HitRacket(paddle(false));
    EXPECT_FALSE(ball().isFire);
    EXPECT_FLOAT_EQ(ball().speed, ball().start_speed);
    putBall(sweetSpot(true) + Vec2{0.35f, 0});
    ball().HitRacket(paddle(true));
    scoreFor(true);
    waitForServe();
    EXPECT_FALSE(ball().isFire);
    EXPECT_FLOAT_EQ(ball().speed, ball().start_speed) << "the serve is at the start speed";
}

// Fault mended: the serve speed was never set, so the first serve stood still and the
// match hung. It is the ball's own speed from when it wakes.
TEST_F(BallTest, TheFirstServeFliesAtTheBallsSpeed) {
    play(false);
    EXPECT_FLOAT_EQ(ball().start_speed, court::kBallSpeed);
    waitForServe();
    ASSERT_NE(ball().direction, Vec2{}) << "served";
    EXPECT_FLOAT_EQ(ball().speed, court::kBallSpeed);
    EXPECT_EQ(ball().direction.x, 1.0f) << "red serves first, from the ball's start at x = 0";
    const float x0 = ballAt().x;
    wait(0.5f);
    EXPECT_NEAR(ballAt().x - x0, court::kBallSpeed * 0.5f, 0.3f) << "at a constant speed";
}

// Fault mended: a paddle without a sweet spot child was a null access. Its own position
// stands in, with a line in the log.
TEST_F(BallTest, APaddleWithoutASweetSpotMeasuresFromItself) {
    play(false);
    Collider2D& p = paddle(true);
    const Vec2 centre = p.transform().position2D();
    rt().scene().destroy(*p.gameObject().child(0));
    step();
    ASSERT_EQ(p.gameObject().childCount(), 0u);
    putBall(centre + Vec2{0.4f, 0});
    ball().HitRacket(p);
    EXPECT_EQ(ball().direction, (Vec2{1, 0}));
    EXPECT_TRUE(ball().isFire);
    EXPECT_TRUE(logged("debug", "has no sweet spot"));
}

// Fault mended: between a point and its serve the ball has no heading, and a look along it
// found the spot the ball sits on. The lookout says nothing then.
TEST_F(BallTest, TheLookoutSeesNothingWithoutAHeading) {
    play(false);
    putBall({court::kPlayerX, 0});  // on the lookout strip itself
    ball().direction = {};
    line().Look();
    EXPECT_EQ(line().lastHitPoint, Vec2{});
    ball().direction = {1, 0.2f};
    line().Look();
    EXPECT_NE(line().lastHitPoint, Vec2{}) << "with a heading the strip it is on is ahead";
    putBall({0, 0});
    ball().direction = {1, 0.25f};
    line().Look();
    EXPECT_NEAR(line().lastHitPoint.y, 0.25f * (court::kPlayerX - 0.1f), 1e-3f) << "where the path meets blue's line";
    ball().direction = {-1, 0.25f};
    line().Look();
    EXPECT_EQ(line().lastHitPoint, Vec2{}) << "heading to red, nothing ahead";
}

// Fault mended: the slope was negated blindly, so a ball already leaving the floor (a
// return in the same step) was turned back into it. It points away from the surface.
TEST_F(BallTest, ABounceTurnsTheSlopeAwayFromTheSurface) {
    struct Case {
        const char* what;
        Vec2 normal;
        float slopeIn, slopeOut;
    };
    const Case cases[] = {
        {"into the floor", {0, 1}, -0.3f, 0.3f},
        {"already leaving the floor", {0, 1}, 0.3f, 0.3f},
        {"into the ceiling", {0, -1}, 0.2f, -0.2f},
        {"already leaving the ceiling", {0, -1}, -0.2f, -0.2f},
        {"flat along the floor", {0, 1}, 0, 0},
    };
    play(false);
    for (const Case& c : cases) {
        ball().direction = {1, c.slopeIn};
        ball().Bounce(c.normal);
        EXPECT_FLOAT_EQ(ball().direction.y, c.slopeOut) << c.what;
        EXPECT_EQ(ball().direction.x, 1.0f) << c.what;
    }
}

// The same in flight: a ball put heading into the floor comes off it, and stays in the court.
TEST_F(BallTest, TheBallBouncesOffFloorAndCeiling) {
    play(false);
    waitForServe();
    putBall({-2, court::kCourtFloor + 0.6f});
    ball().direction = {1, -0.5f};
    const int before = ball().bounces;
    wait(0.6f);
    EXPECT_GT(ball().bounces, before);
    EXPECT_GT(ball().direction.y, 0);
    EXPECT_GT(ballAt().y, court::kCourtFloor);
    // Sent back into the floor while it still touches it, it turns off it all the same.
    putBall({-2, court::kCourtFloor + court::kBallRadius});
    ball().direction = {1, 0.2f};
    step(2);
    const int touching = ball().bounces;
    ball().direction = {1, -0.35f};
    wait(0.3f);
    EXPECT_GT(ball().bounces, touching);
    EXPECT_GT(ball().direction.y, 0) << "no sliding along the floor";
    EXPECT_GT(ballAt().y, court::kCourtFloor + court::kBallRadius + 0.2f);
    putBall({-2, court::kCourtTop - 0.6f});
    ball().direction = {1, 0.5f};
    wait(0.6f);
    EXPECT_LT(ball().direction.y, 0);
    EXPECT_LT(ballAt().y, court::kCourtTop);
}

// Fault mended: a ball that could touch a player's body pressed against it forever and no
// point came. It meets only the court and the rackets, so it flies through a body and scores.
TEST_F(BallTest, TheBallPassesThroughABodyAndScores) {
    auto* physics = rt().findSystem<PhysicsWorld2D>();
    play(false);
    ASSERT_TRUE(physics);
    const Layers2D& layers = physics->layers();
    EXPECT_TRUE(layers.collides(kBallLayer, kCourtLayer));
    EXPECT_TRUE(layers.collides(kBallLayer, kRacketLayer));
    for (int other = 0; other < Layers2D::kCount; ++other) {
        if (other != kCourtLayer && other != kRacketLayer) {
            EXPECT_FALSE(layers.collides(kBallLayer, other)) << "layer " << other;
        }
    }
    EXPECT_TRUE(layers.collides(kBodyLayer, kCourtLayer)) << "the players stand on the floor";

    waitForServe();
    // Behind blue's racket, straight at its body.
    const Vec2 body = blue().transform().position2D();
    putBall({body.x - 0.2f, body.y});
    ball().direction = {1, 0};
    const int hitsBefore = ball().hits;
    wait(2.0f);
    EXPECT_EQ(game()->redWins, 1);
    EXPECT_EQ(ball().hits, hitsBefore);
}

// Fault mended: a second swing during the first fought it. The running one ends first; the
// racket rests at identity after either way.
TEST_F(BallTest, ASecondSwingReplacesTheFirst) {
    play(false);
    GameObject& racket = *red().racket.get();
    red().ShootEffect();
    wait(0.05f);
    red().ShootEffect();
    EXPECT_EQ(tween::liveCountOf(racket), 1u) << "one swing at a time";
    for (int i = 0; i < 30; ++i) {
        step();
        const Quat q = racket.transform().localRotation;
        const float z = 2 * std::atan2(q.z, q.w) * 180 / 3.14159265f;
        EXPECT_LE(std::fabs(z), kWiggleDegrees + 0.01f) << "never further than one swing goes";
    }
    EXPECT_FALSE(tween::isTweening(racket));
    const Quat rest = racket.transform().localRotation;
    EXPECT_TRUE(rest.x == 0 && rest.y == 0 && rest.z == 0 && rest.w == 1) << "at identity";
}

}  // namespace
}  // namespace fo::game::testing
