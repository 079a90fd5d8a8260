// Bodies out of play: an inactive object's bodies neither move nor touch anything, keep
// their velocity and come back where the game put them meanwhile; a kinematic body is
// neither moved by the world nor pushed by anything, and turns dynamic again at rest.
#include "engine/physics3d/tests/physics3d_scene.hpp"

namespace fo {
namespace {

using test3d::ContactLog3D;
using Suspension = test3d::PhysicsScene3D;

TEST_F(Suspension, AnInactiveObjectsBodyWaitsWithItsVelocity) {
    physics->setGravity({0, 0, 0});
    GameObject& lane = object("lane", {});
    GameObject& b = ball("ball", {0, 1, 0});
    b.setParent(&lane);
    Rigidbody3D& rb = rbOf(b);
    steps(1);
    rb.setVelocity({0, 0, 2});
    steps(10);
    lane.setActive(false);
    const Vec3 at = b.transform().position();
    steps(50);
    EXPECT_EQ(b.transform().position(), at) << "out of the world";
    EXPECT_FALSE(rb.isAwake());
    lane.setActive(true);
    steps(10);
    EXPECT_NEAR(b.transform().position().z, at.z + 0.4f, 1e-4f) << "on its way again";
}

TEST_F(Suspension, APoseSetWhileInactiveIsWhereTheBodyComesBack) {
    floor();
    GameObject& lane = object("lane", {});
    GameObject& b = ball("ball", {0, 0.35f, 0});
    b.setParent(&lane);
    Rigidbody3D& rb = rbOf(b);
    steps(1);
    rb.setVelocity({0, 0, 3});
    steps(20);
    lane.setActive(false);
    // The game puts its piece back while the lane is hidden, as a reset does.
    b.transform().setPosition(Vec3{1, 0.35f, -2});
    b.transform().setRotation(Quat{});
    rb.setVelocity({});
    rb.setAngularVelocity({});
    steps(5);
    lane.setActive(true);
    steps(1);
    EXPECT_NEAR(b.transform().position().x, 1, 1e-3f);
    EXPECT_NEAR(b.transform().position().z, -2, 1e-3f);
    EXPECT_NEAR(rb.velocity().z, 0, 1e-3f);
}

TEST_F(Suspension, AHiddenBodyTouchesNothingAndItsPartnersHearItGo) {
    floor();
    GameObject& b = ball("ball", {0, 0.35f, 0});
    ContactLog3D& floorLog = logOn(*rt.scene().find("floor"));
    steps(20);
    ASSERT_EQ(floorLog.count("enter:ball"), 1);
    b.setActive(false);
    steps(1);
    EXPECT_EQ(floorLog.count("exit:ball"), 1);
    EXPECT_EQ(physics->touchingPairs(), 0u);
    // A ball dropped through where the hidden one sits meets nothing.
    GameObject& other = ball("other", {0, 3, 0});
    ContactLog3D& otherLog = logOn(other);
    steps(60);
    EXPECT_EQ(otherLog.count("enter:ball"), 0);
    EXPECT_EQ(otherLog.count("enter:floor"), 1);
}

TEST_F(Suspension, AKinematicBodyIsNeitherMovedNorPushedAndTurnsBackAtRest) {
    floor();
    GameObject& p = pin("pin", {0, 0, 0});
    Rigidbody3D& rb = rbOf(p);
    const Vec3 spot = p.transform().position();
    const Quat upright = p.transform().rotation();
    // Tilted and lifted, it would fall; kinematic, it stays as it is put.
    p.transform().setPosition(spot + Vec3{0, 0.3f, 0});
    p.transform().setRotation(Quat::axisAngle({1, 0, 0}, 30));
    rb.setKinematic(true);
    GameObject& b = ball("ball", {0, 0.35f, -3});
    steps(1);
    rbOf(b).setVelocity({0, 0, 6});
    for (int i = 0; i < 60; ++i) {
        rt.step(1.0f / 60);
        Vec3 v = rbOf(b).velocity();
        v.z = 6;
        rbOf(b).setVelocity(v);
    }
    EXPECT_EQ(p.transform().position(), (spot + Vec3{0, 0.3f, 0})) << "the ball ran into it and it stood";
    EXPECT_GT(b.transform().position().z, -1) << "the ball got there";
    rb.setKinematic(false);
    EXPECT_FALSE(rb.isKinematic());
    p.transform().setPosition(spot);
    p.transform().setRotation(upright);
    rbOf(b).teleport({0, 0.35f, -5}, {});
    steps(100);
    EXPECT_NEAR(Vec3::distance(p.transform().position(), spot), 0, 0.02f) << "dynamic again, standing";
    p.transform().setRotation(Quat::axisAngle({1, 0, 0}, 40));
    steps(100);
    EXPECT_LT(p.transform().position().y, 0.3f) << "and free to fall";
}

}  // namespace
}  // namespace fo
