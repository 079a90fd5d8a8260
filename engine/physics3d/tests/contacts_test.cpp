// Collision callbacks: an enter once per touch with the other side's tag, point, normal and
// speed, an exit when they part, the body's object hearing its child's collider, and
// callbacks free to change the world they are told about.
#include "engine/physics3d/tests/physics3d_scene.hpp"

namespace fo {
namespace {

using test3d::ContactLog3D;
using Contacts = test3d::PhysicsScene3D;

TEST_F(Contacts, ALandingIsOneEnterSeenFromBothSides) {
    GameObject& f = floor();
    f.tag = "Floor";
    GameObject& b = ball("ball", {0.5f, 1.35f, 0}, 0.35f, 4);
    b.tag = "Ball";
    ContactLog3D& ballLog = logOn(b);
    ContactLog3D& floorLog = logOn(f);
    steps(100);
    ASSERT_EQ(ballLog.count("enter:floor"), 1) << "resting is no new touch";
    ASSERT_EQ(floorLog.count("enter:ball"), 1);
    const Collision3D& c = ballLog.journal->enters[0];
    EXPECT_TRUE(c.compareTag("Floor"));
    EXPECT_EQ(c.ownRigidbody, &rbOf(b));
    EXPECT_EQ(c.rigidbody, nullptr) << "the floor is a static shape";
    EXPECT_NEAR(c.normal.y, 1, 1e-3f) << "from the floor into the ball";
    EXPECT_NEAR(c.point.x, 0.5f, 0.02f);
    EXPECT_NEAR(c.point.y, 0, 0.02f);
    // Falling a metre: about 4.4 m/s; the floor rises at the ball as the ball sees it.
    EXPECT_GT(c.relativeVelocity.y, 3.5f);
    const Collision3D& seenByFloor = floorLog.journal->enters[0];
    EXPECT_TRUE(seenByFloor.compareTag("Ball"));
    EXPECT_NEAR(seenByFloor.normal.y, -1, 1e-3f);
    EXPECT_LT(seenByFloor.relativeVelocity.y, -3.5f);

    rbOf(b).teleport({0.5f, 5, 0}, {});
    steps(1);
    EXPECT_EQ(ballLog.count("exit:floor"), 1);
    EXPECT_EQ(floorLog.count("exit:ball"), 1);
}

TEST_F(Contacts, TheBodysObjectHearsItsChildsCollider) {
    floor();
    GameObject& cart = object("cart", {0, 1, 0});
    body(cart);
    GameObject& wheel = object("wheel", {}, &cart);
    wheel.transform().localPosition = {0, -0.3f, 0};
    wheel.addComponent<SphereCollider3D>().setRadius(0.2f);
    ContactLog3D& cartLog = logOn(cart);
    ContactLog3D& wheelLog = logOn(wheel);
    steps(60);
    EXPECT_EQ(cartLog.count("enter:floor"), 1);
    EXPECT_EQ(wheelLog.count("enter:floor"), 1);
    ASSERT_FALSE(cartLog.journal->enters.empty());
    EXPECT_EQ(&cartLog.journal->enters[0].ownCollider->gameObject(), &wheel);
}

// A listener may hide or destroy what it hit, or itself, from inside the callback; the
// rest of that step's callbacks go on without them.
TEST_F(Contacts, CallbacksMayChangeTheWorldTheyAreToldAbout) {
    struct Case { const char* what; bool destroy; bool itself; } cases[] = {
        {"hideTheOther", false, false}, {"destroyTheOther", true, false}, {"hideItself", false, true}};
    for (const Case& c : cases) {
        SetUp();
        floor();
        GameObject& a = ball("a", {-1, 0.6f, 0}, 0.3f, 1);
        GameObject& b = ball("b", {1, 0.6f, 0}, 0.3f, 1);
        ContactLog3D& la = logOn(a);
        auto heardByB = logOn(b).journal;  // b may be gone by the time it is read
        steps(1);
        rbOf(a).setVelocity({4, 0, 0});
        rbOf(b).setVelocity({-4, 0, 0});
        la.onEnter = [&, c](const Collision3D& hit) {
            if (hit.gameObject->name != "b") return;
            GameObject& target = c.itself ? a : b;
            if (c.destroy) rt.scene().destroy(target);
            else target.setActive(false);
        };
        steps(40);
        EXPECT_EQ(la.count("enter:b"), 1) << c.what;
        if (!c.itself) {
            EXPECT_EQ(heardByB->count("enter:a"), 0) << c.what << ": gone before its turn";
        }
        EXPECT_EQ(rt.callbackErrors(), 0u) << c.what;
        EXPECT_EQ(physics->touchingPairs(), 1u) << c.what << ": the one left stands on the floor";
    }
}

// Several pins struck in one step are told in the order they joined the world.
TEST_F(Contacts, ManyAtOnceComeInTheOrderTheyJoined) {
    physics->setGravity({0, 0, 0});
    std::vector<std::string> heard;
    for (int i = 0; i < 5; ++i) {
        GameObject& p = ball("p" + std::to_string(i), {float(i) * 0.9f, 0, 0}, 0.3f, 1);
        logOn(p).onEnter = [&heard, name = p.name](const Collision3D&) { heard.push_back(name); };
    }
    GameObject& bar = object("bar", {1.8f, 0, 1});
    body(bar, 10);
    bar.addComponent<BoxCollider3D>().setSize({5, 0.5f, 0.5f});
    steps(1);
    rbOf(bar).setVelocity({0, 0, -8});
    steps(10);
    EXPECT_EQ(heard, (std::vector<std::string>{"p0", "p1", "p2", "p3", "p4"}));
}

}  // namespace
}  // namespace fo
