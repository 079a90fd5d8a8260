/*
 * Runs each kind of 2D joint through a short simulation and judges it by the motion that results:
 * anchor drift, angle, separation or connection state. A test builds bodies with the scene
 * fixture's helpers, adds and configures a joint, advances fixed steps and then measures
 * transforms. A joint given no connected body is tied to the world instead. Gravity is turned off
 * where falling would hide what the joint does. A step lasts 0.02 s, so 50 steps make one second.
 */
#include <cmath>

#include "engine/physics2d/tests/physics_scene.hpp"

namespace fo {
namespace {

using test::PhysicsScene;
using Joints = PhysicsScene;

// Goes through the full transform, so the body's rotation moves an off-centre anchor as well as
// its position does.
Vec2 worldAnchor(const Joint2D& j) { return j.transform().transformPoint(Vec3{j.anchor()}).xy(); }

TEST_F(Joints, HingeKeepsItsAnchorWhileTheBodySwings) {
    GameObject& arm = object("arm", {1, 0});
    body(arm);
    arm.addComponent<BoxCollider2D>().setSize({2, 0.2f});
    auto& hinge = arm.addComponent<HingeJoint2D>();
    hinge.setAnchor({-1, 0});  // the arm's left end, at the world origin
    ASSERT_TRUE(hinge.isConnected());
    // With no connected body this anchor is in world space: the arm's centre (1, 0) plus the local
    // (-1, 0) gives (0, 0).
    EXPECT_EQ(hinge.connectedAnchor(), (Vec2{0, 0}));
    float lowest = 0;
    for (int i = 0; i < 100; ++i) {
        steps(1);
        // Measured after each step, because a brief separation in mid-swing would be gone by the
        // last one.
        EXPECT_LT(worldAnchor(hinge).length(), 0.01f) << "step " << i;
        lowest = std::min(lowest, arm.transform().position().y);
    }
    // The arm's centre is 1 m from the pivot, so the swing bottoms out at y = -1. The minimum is
    // kept because the arm may be on its way up again when the loop ends.
    EXPECT_LT(lowest, -0.9f) << "it swung down";
}

TEST_F(Joints, HingeMotorTurnsAtItsSpeedAndLimitsStopIt) {
    physics->setGravity({0, 0});
    GameObject& wheel = ball("wheel", {0, 0}, 0.5f);
    auto& hinge = wheel.addComponent<HingeJoint2D>();
    hinge.setMotor(true, 90, 1000);
    steps(50);
    EXPECT_NEAR(hinge.jointSpeed(), 90, 1);
    EXPECT_NEAR(wheel.getComponent<Rigidbody2D>()->angularVelocity(), 90, 1);

    // After one second at 90 degrees per second the wheel stands near 90, still inside the new
    // range. Two more seconds would carry it to about 270 if the limit at 120 did not hold.
    hinge.setLimits(true, -30, 120);
    steps(100);
    EXPECT_LT(hinge.jointAngle(), 121);
    EXPECT_GT(hinge.jointAngle(), 110) << "pressed against the upper limit";
    EXPECT_THROW(hinge.setLimits(true, 10, -10), std::invalid_argument);
}

struct DistanceCase {
    const char* what;
    bool maxOnly;
    float startBelow;  // how far under the anchor the ball starts
    // Separations expected after 25 steps and after 150 steps in total.
    float lengthAt05s, lengthAt3s;
};

class Distance : public PhysicsScene, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(Distance, KeepsTheBallAtItsDistanceOrWithinItForARope) {
    const DistanceCase& c = GetParam();
    GameObject& anchorObj = object("anchor", {0, 5});
    auto& anchorBody = body(anchorObj, BodyType2D::Kinematic);
    // Starting half a metre to the side makes the ball swing, so the length has to hold in motion
    // and not just while hanging straight down.
    GameObject& b = ball("ball", {0.5f, 5 - c.startBelow});
    auto& joint = b.addComponent<DistanceJoint2D>();
    joint.setMaxDistanceOnly(c.maxOnly);
    // Only the rope gets an explicit length; setting one for the rigid case would replace the
    // automatic distance that case checks. The rope starts slack at sqrt(0.25 + 1) = 1.118 m, so
    // reading 2 m shows that it fell until taut.
    if (c.maxOnly) joint.setDistance(2);
    joint.setConnectedBody(&anchorBody);
    auto length = [&] { return Vec2::distance(b.transform().position2D(), anchorObj.transform().position2D()); };
    steps(25);
    EXPECT_NEAR(length(), c.lengthAt05s, 0.02f) << c.what;
    steps(125);
    EXPECT_NEAR(length(), c.lengthAt3s, 0.02f) << c.what;
}

// Auto-configured, the distance is the start distance (sqrt(0.25 + 4)); a 2 m rope lets a
// ball that starts 1 m down drop freely, then holds it at 2 m.
INSTANTIATE_TEST_SUITE_P(Kinds, Distance,
                         ::testing::Values(DistanceCase{"rigid", false, 2, 2.0616f, 2.0616f},
                                           DistanceCase{"rope", true, 1, 2.0f, 2.0f}),
                         test::CaseName());

TEST_F(Joints, RopeIsSlackInsideItsLength) {
    physics->setGravity({0, 0});
    GameObject& b = ball("ball", {0, 1});
    auto& joint = b.addComponent<DistanceJoint2D>();
    joint.setMaxDistanceOnly(true);
    joint.setDistance(3);
    // At 1 m/s for one second the ball covers the whole metre to the origin. A joint that held an
    // exact distance would stop this motion, since the ball never comes near the 3 m length.
    b.getComponent<Rigidbody2D>()->setVelocity({0, -1});
    steps(50);
    EXPECT_NEAR(b.transform().position().y, 0, 0.01f) << "moved 1 m toward the anchor unhindered";
}

TEST_F(Joints, SpringPullsBackTowardItsRestLength) {
    physics->setGravity({0, 0});
    GameObject& b = ball("ball", {3, 0});
    auto& spring = b.addComponent<SpringJoint2D>();
    spring.setDistance(1);
    spring.setSpring(2, 0.3f);
    // Starts above the initial 3 m so that the first sample replaces it.
    float nearest = 10;
    for (int i = 0; i < 100; ++i) {
        steps(1);
        nearest = std::min(nearest, b.transform().position2D().length());
    }
    // Only an upper bound, since a spring may overshoot its rest length of 1 m before it settles.
    EXPECT_LT(nearest, 1.1f) << "pulled in from 3 m";
    steps(400);
    EXPECT_NEAR(b.transform().position2D().length(), 1, 0.05f) << "settles at the rest length";
}

TEST_F(Joints, FixedJointHoldsTwoBodiesTogetherAsTheyFall) {
    floor();
    GameObject& a = object("a", {0, 3});
    body(a);
    a.addComponent<BoxCollider2D>();
    GameObject& b = object("b", {1.2f, 3.5f});
    auto& rbB = body(b);
    b.addComponent<BoxCollider2D>();
    b.addComponent<FixedJoint2D>().setConnectedBody(a.getComponent<Rigidbody2D>());
    rbB.addForce({0, 30}, ForceMode2D::Impulse);  // twists the pair as a whole
    steps(150);
    // The pair may turn as a whole, so the length of the offset is compared and not its
    // components. It starts as (1.2, 0.5), which is 1.3 m long.
    Vec2 rel = b.transform().position2D() - a.transform().position2D();
    EXPECT_NEAR(rel.length(), std::sqrt(1.2f * 1.2f + 0.25f), 0.02f);
    // deltaAngle wraps around, so 179 and -179 degrees count as 2 apart and not 358.
    EXPECT_NEAR(mathf::deltaAngle(a.transform().rotationZ(), b.transform().rotationZ()), 0, 0.5f);
}

TEST_F(Joints, TargetJointDragsTheAnchorToTheTarget) {
    GameObject& puck = ball("puck", {0, 0});
    auto& drag = puck.addComponent<TargetJoint2D>();
    // An off-centre anchor tells dragging the anchor apart from dragging the body's centre, which
    // would end up 0.25 m from the target.
    drag.setAnchor({0.25f, 0});
    drag.setMaxForce(500);
    drag.setTarget({3, 2});
    steps(150);
    EXPECT_LT(Vec2::distance(worldAnchor(drag), {3, 2}), 0.05f);
}

TEST_F(Joints, GoWithEitherBodyAndComeBackOnlyWithALivingOne) {
    GameObject& a = ball("a", {0, 0});
    GameObject& b = ball("b", {1, 0});
    auto& hinge = a.addComponent<HingeJoint2D>();
    hinge.setConnectedBody(b.getComponent<Rigidbody2D>());
    ASSERT_TRUE(hinge.isConnected());
    b.setActive(false);
    // Checked without a step in between: losing the partner must disconnect the joint at once.
    EXPECT_FALSE(hinge.isConnected());
    b.setActive(true);
    steps(1);
    EXPECT_TRUE(hinge.isConnected()) << "reconnects when the partner returns";

    a.setActive(false);
    EXPECT_FALSE(hinge.isConnected());
    a.setActive(true);
    // No step is needed here, unlike when the partner came back above.
    EXPECT_TRUE(hinge.isConnected());

    rt.scene().destroy(b);
    steps(2);
    EXPECT_FALSE(hinge.isConnected());
    // A destroyed partner cannot return, so the joint counts as broken and not merely
    // disconnected. One body is left, the one belonging to "a".
    EXPECT_TRUE(hinge.isBroken());
    EXPECT_EQ(physics->bodyCount(), 1u);
}

TEST_F(Joints, AJointWithoutABodySaysSo) {
    GameObject& g = object("loose", {0, 0});
    g.addComponent<HingeJoint2D>();
    // Three steps give the error three chances to repeat.
    steps(3);
    EXPECT_TRUE(rt.log().contains("error", "needs a Rigidbody2D"));
    EXPECT_EQ(rt.log().errorCount(), 1u) << "once, not every step";
}

}  // namespace
}  // namespace fo
