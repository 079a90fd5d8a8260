/*
 * Drives rigid bodies through a small test scene one fixed step at a time and checks how they
 * fall, bounce, sleep, teleport and leave the world. A typical test builds objects with the
 * fixture's helpers, changes a setting on the Rigidbody2D, runs some steps and reads the pose or
 * velocity back. The runtime and the physics world come from the fixture, so gravity is on unless
 * a test sets a body's scale to zero. The time comments imply 50 steps a second, which the
 * expected numbers rely on.
 */
#include <cmath>

#include "engine/physics2d/tests/physics_scene.hpp"

namespace fo {
namespace {

using test::ContactLog;
using test::PhysicsScene;
using Bodies = PhysicsScene;

struct BounceCase {
    const char* what;
    float bounciness;
    float minRatio, maxRatio;  // rebound height over drop height
};

class Bounce : public PhysicsScene, public ::testing::WithParamInterface<BounceCase> {};

TEST_P(Bounce, BallReboundsPerItsMaterialThenSleeps) {
    const BounceCase& c = GetParam();
    floor();
    constexpr float radius = 0.25f, drop = 2.0f;
    GameObject& b = ball("ball", {0, drop + radius}, radius);
    b.getComponent<CircleCollider2D>()->setMaterial({0.4f, c.bounciness});
    ContactLog& log = logOn(b);
    auto& rb = *b.getComponent<Rigidbody2D>();

    // The guard ends the wait after 500 steps if no contact comes, so a broken floor fails the
    // assertion below instead of hanging the run.
    int guard = 0;
    while (log.countKind("enter") == 0 && ++guard < 500) steps(1);
    ASSERT_EQ(log.countKind("enter"), 1) << "the ball never reached the floor";
    float top = 0;
    // A ball leaving at 0.8 of its 6.3 m/s impact speed peaks after about 0.5 s. Later bounces are
    // lower, so running past the peak can't raise the maximum.
    for (int i = 0; i < 75; ++i) {  // 1.5 s: long enough for the first rebound to peak
        steps(1);
        top = std::max(top, b.transform().position().y - radius);
    }
    float ratio = top / drop;
    EXPECT_GE(ratio, c.minRatio);
    EXPECT_LE(ratio, c.maxRatio);

    for (guard = 0; rb.isAwake() && guard < 1500; ++guard) steps(1);
    EXPECT_FALSE(rb.isAwake()) << "still bouncing after 30 s";
    EXPECT_NEAR(b.transform().position().y, radius, 0.02f) << "rests on the floor";
    rb.wakeUp();
    EXPECT_TRUE(rb.isAwake());
}

// A restitution of e rebounds to e^2 of the drop.
INSTANTIATE_TEST_SUITE_P(Materials, Bounce,
                         ::testing::Values(BounceCase{"dead", 0.0f, 0.0f, 0.02f}, BounceCase{"bouncy", 0.8f, 0.55f, 0.72f}),
                         test::CaseName());

// A negative scale turns the world's gravity round for that body alone: a lane played upside
// down falls toward its own floor at the top, as fast as the other falls toward the bottom.
TEST_F(Bodies, ANegativeGravityScalePullsTheBodyUpAsHardAsThePositiveOnePullsDown) {
    // The two balls start 4 m apart and at height 0, so they never touch and their heights can be
    // compared as mirror images.
    GameObject& down = ball("down", {-2, 0});
    GameObject& up = ball("up", {2, 0});
    down.getComponent<Rigidbody2D>()->setGravityScale(0.4f);
    up.getComponent<Rigidbody2D>()->setGravityScale(-0.4f);
    steps(50);
    const float g = 0.4f * 9.81f;
    // Fifty steps make one second, so the speed is 0.4 * 9.81 * 1 = 3.924 m/s, upward here and
    // downward for the other ball.
    EXPECT_NEAR(up.getComponent<Rigidbody2D>()->velocity().y, g * 1.0f, 1e-3f);
    EXPECT_NEAR(down.getComponent<Rigidbody2D>()->velocity().y, -g * 1.0f, 1e-3f);
    EXPECT_NEAR(up.transform().position().y, -down.transform().position().y, 1e-4f);
    // Half of 3.924 over one second squared is about 1.96 m, so 1.9 proves real travel; the mirror
    // check alone would pass if neither ball moved.
    EXPECT_GT(up.transform().position().y, 1.9f);

    // Set before the body exists, it is the scale the body is made with.
    GameObject& late = object("late", {0, 0});
    late.addComponent<CircleCollider2D>().setRadius(0.25f);
    late.addComponent<Rigidbody2D>().setGravityScale(-1);
    steps(10);
    EXPECT_GT(late.getComponent<Rigidbody2D>()->velocity().y, 0);
    EXPECT_FLOAT_EQ(late.getComponent<Rigidbody2D>()->gravityScale(), -1);
}

TEST_F(Bodies, TimeScaleZeroFreezesAndOneResumes) {
    GameObject& b = ball("ball", {0, 5});
    steps(10);
    Vec2 at = b.transform().position2D();
    Vec2 v = b.getComponent<Rigidbody2D>()->velocity();
    rt.time().timeScale = 0;
    steps(30);
    // Exact equality is meant: at time scale zero not even a rounding-sized change to pose or
    // velocity is accepted.
    EXPECT_EQ(b.transform().position2D(), at);
    EXPECT_EQ(b.getComponent<Rigidbody2D>()->velocity(), v);
    rt.time().timeScale = 1;
    steps(5);
    EXPECT_LT(b.transform().position().y, at.y);
}

// Covers both kinds of target: a ball with a Rigidbody2D, which must take the new pose and keep
// moving, and a wall with only a collider, whose shape must follow its transform.
TEST_F(Bodies, TransformWritesTeleportBodiesAndStaticShapes) {
    GameObject& b = ball("ball", {0, 0});
    auto& rb = *b.getComponent<Rigidbody2D>();
    rb.setGravityScale(0);
    rb.setVelocity({1, 0});
    GameObject& wall = box("wall", {0, 10}, {1, 1});
    steps(1);

    b.transform().setPosition(Vec2{5, 3});
    b.transform().setRotationZ(30);
    wall.transform().setPosition(Vec2{-10, 0});
    steps(1);
    // The written pose is taken up before the step integrates, so one step at 1 m/s adds 0.02 and
    // x ends at 5.02.
    EXPECT_NEAR(rb.position().x, 5 + 1 * kStep, 1e-4f) << "teleported, keeping its velocity";
    EXPECT_NEAR(rb.position().y, 3, 1e-4f);
    EXPECT_NEAR(rb.rotation(), 30, 1e-3f);
    EXPECT_NEAR(b.transform().position().x, rb.position().x, 1e-6f) << "the body writes its pose back";
    auto& wallShape = *wall.getComponent<BoxCollider2D>();
    // Both points are wall centres, the new and the old, so the pair of checks shows the shape
    // moved and left nothing behind.
    EXPECT_TRUE(wallShape.overlapPoint({-10, 0}));
    EXPECT_FALSE(wallShape.overlapPoint({0, 10}));
}

// The mass set on the body must win over whatever the shapes would give it, including an edge,
// which has no area, and a trigger beside a solid shape.
TEST_F(Bodies, MassIsExactWhateverTheShapes) {
    struct Case {
        const char* what;
        std::function<void(GameObject&)> shapes;
    };
    const Case cases[] = {
        {"circle", [](GameObject& g) { g.addComponent<CircleCollider2D>().setRadius(0.3f); }},
        {"box and capsule",
         [](GameObject& g) {
             g.addComponent<BoxCollider2D>().setSize({1, 2});
             g.addComponent<CapsuleCollider2D>().setSize({0.5f, 2});
         }},
        {"solid and trigger",
         [](GameObject& g) {
             g.addComponent<CircleCollider2D>();
             g.addComponent<BoxCollider2D>().setTrigger(true);
         }},
        {"edge only", [](GameObject& g) { g.addComponent<EdgeCollider2D>(); }},
    };
    float x = 0;
    for (const Case& c : cases) {
        // Each case gets its own spot 10 m further along, so bodies from earlier cases can't touch
        // the new one.
        GameObject& g = object(c.what, {x += 10, 0});
        auto& rb = body(g);
        rb.setGravityScale(0);
        c.shapes(g);
        // The mass is set after the shapes are added. No step runs before the velocity is read, so
        // the result is the impulse alone: 5 / 2.5 = 2 m/s.
        rb.setMass(2.5f);
        rb.addForce({5, 0}, ForceMode2D::Impulse);
        EXPECT_NEAR(rb.velocity().x, 2.0f, 1e-4f) << c.what << ": an impulse of 5 on 2.5 kg";
    }
}

// The object is inactive while velocity and impulse are set, so both must be kept and combined
// once it is activated. They use different axes to show that neither overwrites the other; an
// impulse of 3 giving 3 m/s means the default mass is 1.
TEST_F(Bodies, SettingsMadeBeforeTheBodyExistsApplyWhenItAppears) {
    GameObject& g = object("late", {0, 0});
    g.setActive(false);
    auto& rb = body(g);
    rb.setGravityScale(0);
    rb.setVelocity({0, 2});
    rb.addForce({3, 0}, ForceMode2D::Impulse);
    g.addComponent<CircleCollider2D>();
    g.setActive(true);
    steps(1);
    EXPECT_NEAR(rb.velocity().x, 3, 1e-4f);
    EXPECT_NEAR(rb.velocity().y, 2, 1e-4f);
}

TEST_F(Bodies, KinematicMovePositionArrivesInOneStepAndPushes) {
    GameObject& paddle = object("paddle", {0, 0});
    auto& rb = body(paddle, BodyType2D::Kinematic);
    paddle.addComponent<BoxCollider2D>().setSize({0.5f, 2});
    GameObject& puck = ball("puck", {1, 0});
    puck.getComponent<Rigidbody2D>()->setGravityScale(0);

    // Covering 0.9 m in one 0.02 s step means about 45 m/s. The paddle's half width of 0.25
    // carries its face to about 1.15, past the puck's centre at 1, so the puck has to be pushed.
    rb.movePosition({0.9f, 0});
    rb.moveRotation(10);
    steps(1);
    EXPECT_NEAR(rb.position().x, 0.9f, 1e-4f);
    EXPECT_NEAR(rb.rotation(), 10, 1e-3f);
    EXPECT_EQ(rb.velocity(), Vec2{}) << "the move lasts one step";
    EXPECT_EQ(rb.angularVelocity(), 0);
    steps(2);
    EXPECT_GT(puck.getComponent<Rigidbody2D>()->velocity().x, 1) << "the paddle hit the puck";
}

TEST_F(Bodies, FrozenAxesAndRotationHold) {
    GameObject& g = ball("slider", {0, 5});
    auto& rb = *g.getComponent<Rigidbody2D>();
    // Only x is locked. The velocity and torque given next act along locked directions and must
    // come to nothing, as must the hit from the second ball.
    rb.setFreezePosition(true, false);
    rb.setFreezeRotation(true);
    rb.setVelocity({4, 0});
    rb.addTorque(50, ForceMode2D::Impulse);
    GameObject& knock = ball("knock", {-1, 5});  // falls alongside and strikes it side on
    knock.getComponent<Rigidbody2D>()->setVelocity({20, 0});
    // Thirty steps are 0.6 s, a free fall of roughly 1.8 m from height 5, which clears the limit
    // of 4 below.
    steps(30);
    EXPECT_FLOAT_EQ(g.transform().position().x, 0);
    EXPECT_LT(g.transform().position().y, 4) << "y is free";
    EXPECT_FLOAT_EQ(rb.rotation(), 0);
    EXPECT_FLOAT_EQ(rb.angularVelocity(), 0);
}

TEST_F(Bodies, UnsimulatedBodyHoldsStillAndTouchesNothing) {
    floor();
    GameObject& g = ball("held", {0, 0.2f});
    auto& log = logOn(g);
    g.getComponent<Rigidbody2D>()->setSimulated(false);
    steps(20);
    EXPECT_FLOAT_EQ(g.transform().position().y, 0.2f);
    EXPECT_TRUE(log.calls().empty());
    g.getComponent<Rigidbody2D>()->setSimulated(true);
    // The enter arriving within five steps shows that the silence before came from the setting and
    // not from a ball out of the floor's reach.
    steps(5);
    EXPECT_EQ(log.count("enter:floor"), 1);
}

TEST_F(Bodies, DeactivatedBodyLeavesAndReturnsWhereItsTransformIs) {
    GameObject& g = ball("ball", {0, 5});
    steps(5);
    g.setActive(false);
    // The counts are read without a step in between, so leaving the world must happen inside
    // setActive, and so must the return below.
    EXPECT_EQ(physics->bodyCount(), 0u);
    EXPECT_EQ(physics->colliderCount(), 0u);
    g.transform().setPosition(Vec2{3, 8});
    g.setActive(true);
    EXPECT_EQ(physics->bodyCount(), 1u);
    EXPECT_EQ(g.getComponent<Rigidbody2D>()->position(), (Vec2{3, 8}));
}

TEST_F(Bodies, SceneLoadEmptiesTheWorldButSurvivorsKeepSimulating) {
    GameObject& keep = ball("keep", {0, 5});
    keep.dontDestroyOnLoad();
    ball("gone", {5, 5});
    floor();
    steps(2);
    // Three colliders are the two balls and the floor. Only the kept ball has both its object and
    // its body carried over, hence one of each after the load.
    EXPECT_EQ(physics->colliderCount(), 3u);
    rt.loadScene("main");
    EXPECT_EQ(physics->bodyCount(), 1u);
    EXPECT_EQ(physics->colliderCount(), 1u);
    float y = keep.transform().position().y;
    steps(5);
    EXPECT_LT(keep.transform().position().y, y) << "the survivor falls in the new world";
}

// Each call must throw std::invalid_argument with the setting's name in its text. A call that
// returns normally is recorded as a failure and the loop goes on to the next case.
TEST_F(Bodies, BadSettingsNameThemselves) {
    GameObject& g = ball("b", {0, 0});
    auto& rb = *g.getComponent<Rigidbody2D>();
    struct Case {
        std::function<void()> call;
        const char* mentions;
    };
    const Case cases[] = {
        {[&] { rb.setMass(0); }, "mass"},
        {[&] { rb.setLinearDrag(-1); }, "linearDrag"},
        {[&] { rb.setVelocity({NAN, 0}); }, "velocity"},
        {[&] { rb.addForce({INFINITY, 0}); }, "force"},
        {[&] { physics->setIterations(0, 3); }, "setIterations"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << "no error for " << c.mentions;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace fo
