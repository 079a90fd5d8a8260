// Bodies: each collider shape resting where it should, materials, impulses and forces, a
// velocity written every frame against the contacts, teleports, pose reading, sleeping,
// fixed steps on scaled time, and the same run twice giving the same motion.
#include <cmath>

#include "engine/physics3d/tests/physics3d_scene.hpp"

namespace fo {
namespace {

using test3d::PhysicsScene3D;
using Bodies = PhysicsScene3D;

struct RestCase {
    const char* what;
    // Run after the object already has its body, so a case may turn the object or hang the shape
    // on a child.
    std::function<void(GameObject&)> addShape;
    float restHeight;  // of the object's origin above the floor
};

class Rest : public PhysicsScene3D, public ::testing::WithParamInterface<RestCase> {};

TEST_P(Rest, EachShapeComesToRestOnTheFloorAtItsSize) {
    floor();
    GameObject& g = object("shape", {0, 2, 0});
    Rigidbody3D& rb = body(g, 2);
    GetParam().addShape(g);
    // The first ten steps run whatever isAwake() says, so a body that has not begun to fall is not
    // taken for settled. After that the loop ends at sleep, or at 400 steps of 0.02 s.
    for (int i = 0; i < 400 && (i < 10 || rb.isAwake()); ++i) steps(1);
    EXPECT_FALSE(rb.isAwake()) << "still moving after 8 s";
    EXPECT_NEAR(g.transform().position().y, GetParam().restHeight, 0.015f);
    EXPECT_NEAR(g.transform().position().x, 0, 0.02f);
}

// For a shape centred on its object the rest height is half its size along the world's y: a box
// 0.4 tall rests at 0.2. Change a size and its height must change with it.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Rest,
    ::testing::Values(RestCase{"sphere", [](GameObject& g) { g.addComponent<SphereCollider3D>().setRadius(0.3f); }, 0.3f},
                      RestCase{"box", [](GameObject& g) { g.addComponent<BoxCollider3D>().setSize({1, 0.4f, 0.6f}); }, 0.2f},
                      RestCase{"capsuleOnItsSide",
                               [](GameObject& g) {
                                   // Laid down: a capsule standing on its round end would not stay up.
                                   g.transform().setRotation(Quat::axisAngle({0, 0, 1}, 90));
                                   // Radius, then height. Lying down, only the radius holds the
                                   // origin off the floor, hence 0.2.
                                   g.addComponent<CapsuleCollider3D>().setSize(0.2f, 1.0f);
                               },
                               0.2f},
                      RestCase{"hullOfABox",
                               [](GameObject& g) {
                                   std::vector<Vec3> corners;
                                   // The three low bits of i pick the sign on x, y and z, giving
                                   // all eight corners: i = 5 sets bits 0 and 2, so (0.3, -0.1,
                                   // 0.3).
                                   for (int i = 0; i < 8; ++i) corners.push_back({i & 1 ? 0.3f : -0.3f, i & 2 ? 0.1f : -0.1f, i & 4 ? 0.3f : -0.3f});
                                   g.addComponent<ConvexHullCollider3D>().setPoints(corners);
                               },
                               0.1f},
                      RestCase{"boxOnAChild",
                               [](GameObject& g) {
                                   GameObject& part = g.scene().createObject("part", &g);
                                   // The box reaches 0.25 below its own middle, so its underside
                                   // is 0.5 - 0.25 = 0.25 above the parent's origin. At rest that
                                   // origin is therefore below the floor, at -0.25.
                                   part.transform().localPosition = {0, 0.5f, 0};
                                   part.addComponent<BoxCollider3D>().setSize({0.5f, 0.5f, 0.5f});
                               },
                               -0.25f}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Bodies, RestitutionSetsTheRebound) {
    // The ratios are rebound height over drop height. Speed is scaled by the restitution and
    // height goes with its square, so 0.8 ideally gives 0.64, inside the band of 0.45 to 0.75.
    struct Case { float restitution, minRatio, maxRatio; } cases[] = {{0, 0, 0.02f}, {0.8f, 0.45f, 0.75f}};
    for (const Case& c : cases) {
        SetUp();
        GameObject& f = floor();
        // The floor's restitution is 1, yet the ball's number has to decide the rebound: the case
        // with 0 allows almost none.
        f.getComponent<BoxCollider3D>()->setMaterial({0.5f, 1, 0});
        // The underside starts at 2.3 - 0.3 = 2 above the floor, which is the 2.0 the rebound is
        // divided by.
        GameObject& b = ball("ball", {0, 2.3f, 0}, 0.3f, 1);
        b.getComponent<SphereCollider3D>()->setMaterial({0.5f, c.restitution, 0});
        test3d::ContactLog3D& log = logOn(b);
        int guard = 0;
        while (log.count("enter:floor") == 0 && ++guard < 200) steps(1);
        float top = 0;
        // 60 steps are 1.2 s. A ball leaving at about 5 m/s peaks after roughly half a second, so
        // the highest point falls within the loop.
        for (int i = 0; i < 60; ++i) {
            steps(1);
            top = std::max(top, b.transform().position().y - 0.3f);
        }
        EXPECT_GE(top / 2.0f, c.minRatio) << "restitution " << c.restitution;
        EXPECT_LE(top / 2.0f, c.maxRatio) << "restitution " << c.restitution;
    }
}

TEST_F(Bodies, ImpulsesAndForcesChangeVelocityByTheirSizeOverTheMass) {
    physics->setGravity({0, 0, 0});
    GameObject& b = ball("ball", {0, 5, 0}, 0.35f, 4);
    Rigidbody3D& rb = rbOf(b);
    steps(1);
    rb.addForce({10, 0, -6}, ForceMode3D::Impulse);
    // Read before another step runs: 10 N s over 4 kg is 2.5 m/s, and -6 over 4 is -1.5.
    EXPECT_NEAR(rb.velocity().x, 2.5f, 1e-5f) << "an impulse acts at once";
    EXPECT_NEAR(rb.velocity().z, -1.5f, 1e-5f);
    // Cleared so that the force's 4 N s over 4 kg shows alone, as 1 m/s.
    rb.setVelocity({});
    rb.addForce({200, 0, 0});  // 200 N for one 0.02 s step: 4 N s
    steps(1);
    EXPECT_NEAR(rb.velocity().x, 1.0f, 1e-4f);
    steps(1);
    // Were the force still acting, this second step would bring the velocity to 2.
    EXPECT_NEAR(rb.velocity().x, 1.0f, 1e-4f) << "a force lasts one step";
}

// A ball pushed along a floor with friction slows as it starts to roll; one whose speed
// along z is written every frame (after the step's contacts) keeps it.
TEST_F(Bodies, AVelocityWrittenEveryFrameHoldsAgainstTheContacts) {
    struct Case { bool holds; } cases[] = {{true}, {false}};
    for (const Case& c : cases) {
        SetUp();
        floor(0.8f);
        GameObject& b = ball("ball", {0, 0.35f, 0}, 0.35f, 4);
        b.getComponent<SphereCollider3D>()->setMaterial({0.8f, 0, 0});
        Rigidbody3D& rb = rbOf(b);
        steps(5);
        rb.setVelocity({0, 0, 5});
        for (int i = 0; i < 50; ++i) {
            rt.step(1.0f / 60);
            if (c.holds) {
                // Only z is replaced. The x and y just read go back unchanged, so gravity and the
                // floor keep their say in them.
                Vec3 v = rb.velocity();
                v.z = 5;
                rb.setVelocity(v);
            }
        }
        const float travelled = b.transform().position().z;
        if (c.holds) {
            EXPECT_NEAR(rb.velocity().z, 5, 1e-4f);
            // The tolerance is a little over one step's travel, 5 * 0.02 = 0.1, because 50 frames
            // of 1/60 s do not fill a whole number of steps.
            EXPECT_NEAR(travelled, 5 * 50 / 60.0f, 0.12f);
        } else {
            // A solid ball sliding at 5 ends up rolling at 5/7 of that, about 3.6, so 4 leaves
            // some room.
            EXPECT_LT(rb.velocity().z, 4.0f) << "friction set it rolling, slower";
        }
    }
}

TEST_F(Bodies, TeleportPutsABodyAtRestAndAWrittenTransformKeepsItsVelocity) {
    physics->setGravity({0, 0, 0});
    GameObject& b = ball("ball", {0, 1, 0});
    Rigidbody3D& rb = rbOf(b);
    steps(1);
    rb.setVelocity({3, 0, 0});
    rb.setAngularVelocity({0, 90, 0});
    steps(5);
    const Quat turned = Quat::axisAngle({0, 1, 0}, 30);
    rb.teleport({2, 3, 4}, turned);
    EXPECT_EQ(rb.velocity(), Vec3{});
    EXPECT_EQ(rb.angularVelocity(), Vec3{});
    // With gravity off, only a leftover velocity could move the ball in these steps, so the
    // position can be compared exactly.
    steps(3);
    EXPECT_EQ(b.transform().position(), (Vec3{2, 3, 4}));
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::fabs(Quat::dot(rb.rotation(), turned)), 1, 1e-6f);

    rb.setVelocity({1, 0, 0});
    steps(1);
    // Unlike teleport(), this leaves the velocity at 1, so the next step adds 0.02 to the written
    // x of -5.
    b.transform().setPosition(Vec3{-5, 3, 4});
    steps(1);
    EXPECT_NEAR(b.transform().position().x, -5 + 0.02f, 1e-4f) << "moved there, still moving";
    EXPECT_NEAR(rb.position().x, b.transform().position().x, 1e-6f);
}

TEST_F(Bodies, APoseIsReadAsTheObjectsOriginAndRotationWhateverItsBalance) {
    floor();
    GameObject& g = object("tilted", {0, 1, 0});
    Rigidbody3D& rb = body(g);
    rb.setCenterOfMass({0, -0.3f, 0});
    g.addComponent<BoxCollider3D>().setSize({0.2f, 1, 0.2f});
    const Quat q = Quat::axisAngle({1, 0, 0}, 20);
    g.transform().setRotation(q);
    // No step is run before reading: a single one would drop the body by about 0.004, far outside
    // the 1e-5 allowed below.
    physics->prepare();
    EXPECT_NEAR(rb.position().y, 1, 1e-5f);
    EXPECT_NEAR(Quat::dot(rb.rotation(), q), 1, 1e-6f);
    const Vec3 com = rb.worldCenterOfMass();
    // The offset turns with the object: 0.3 * cos(20 degrees) is about 0.282, which puts the
    // balance point at about 0.718.
    EXPECT_NEAR(com.y, 1 - 0.3f * std::cos(20 * kDeg2Rad), 1e-5f);
}

TEST_F(Bodies, SleepingAndWaking) {
    floor();
    GameObject& b = ball("ball", {0, 1, 0});
    Rigidbody3D& rb = rbOf(b);
    steps(1);
    EXPECT_TRUE(rb.isAwake());
    for (int i = 0; i < 300 && rb.isAwake(); ++i) steps(1);
    EXPECT_FALSE(rb.isAwake()) << "a ball at rest on a floor sleeps";
    rb.wakeUp();
    EXPECT_TRUE(rb.isAwake());
    rb.sleep();
    EXPECT_FALSE(rb.isAwake());
    // Set while the body is asleep, so it has to be awake again afterwards, and stay so for as
    // many steps as it was given to fall asleep above.
    rb.setAllowSleep(false);
    for (int i = 0; i < 300; ++i) steps(1);
    EXPECT_TRUE(rb.isAwake()) << "told never to sleep";
}

TEST_F(Bodies, StepsAreFixedOnScaledTime) {
    GameObject& b = ball("ball", {0, 10, 0});
    for (int i = 0; i < 60; ++i) rt.step(1.0f / 60);
    // Frames of 1/60 s are shorter than a step, so some run none and their time carries over to
    // later ones.
    EXPECT_EQ(physics->stepCount(), 50u) << "a second of frames is fifty steps of 0.02 s";
    const Vec3 at = b.transform().position();
    rt.time().timeScale = 0;
    for (int i = 0; i < 30; ++i) rt.step(1.0f / 60);
    EXPECT_EQ(b.transform().position(), at);
    EXPECT_EQ(physics->stepCount(), 50u);
    rt.time().timeScale = 1;
    steps(1);
    EXPECT_LT(b.transform().position().y, at.y);
}

// A scene built and played alike ends alike, to the bit: in a world of its own, or in one
// whose earlier scenes were played and unloaded before it.
TEST(Determinism, TheSameSceneRunTwiceMovesTheSame) {
    // Built by hand inside a plain TEST, so it needs an empty TestBody() to be a concrete class,
    // and play() has to call SetUp() itself.
    struct Scene3D : PhysicsScene3D {
        void TestBody() override {}
        std::vector<float> play() {
            SetUp();
            floor();
            // Two rows of three: i = 4 stands at x = 0, z = 4.3.
            for (int i = 0; i < 6; ++i) pin("pin" + std::to_string(i), {float(i % 3) * 0.3f - 0.3f, 0, float(i / 3) * 0.3f + 4});
            GameObject& b = ball("ball", {0.05f, 0.35f, 0});
            steps(1);
            rbOf(b).setVelocity({0, 0, 6});
            steps(150);
            std::vector<float> poses;
            // Seven floats per object in visiting order, so a change in that order fails the
            // comparison as well as a change in motion.
            rt.scene().forEachObject([&](GameObject& g) {
                const Vec3 p = g.transform().position();
                const Quat q = g.transform().rotation();
                poses.insert(poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
            });
            return poses;
        }
    };
    Scene3D fresh, again;
    const std::vector<float> first = fresh.play();
    const std::vector<float> second = again.play();
    const std::vector<float> third = again.play();  // after the scene before it was unloaded
    // The loop below indexes all three by the first one's size, so unequal sizes must stop the
    // test here.
    ASSERT_EQ(first.size(), second.size());
    ASSERT_EQ(first.size(), third.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i], second[i]) << "value " << i;
        EXPECT_EQ(first[i], third[i]) << "value " << i << ", after a scene before it";
    }
}

TEST_F(Bodies, BadSettingsAreRefused) {
    GameObject& g = object("g", {});
    Rigidbody3D& rb = body(g);
    EXPECT_THROW(rb.setMass(0), std::invalid_argument);
    EXPECT_THROW(rb.setLinearDamping(1.5f), std::invalid_argument);
    EXPECT_THROW(rb.setVelocity({NAN, 0, 0}), std::invalid_argument);
    EXPECT_THROW(g.addComponent<SphereCollider3D>().setRadius(-1), std::invalid_argument);
    // Two round ends of radius 0.5 already need a height of 1.
    EXPECT_THROW(g.addComponent<CapsuleCollider3D>().setSize(0.5f, 0.5f), std::invalid_argument);
    // Three points span a triangle at most, which encloses no volume.
    EXPECT_THROW(g.addComponent<ConvexHullCollider3D>().setPoints({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), std::invalid_argument);
}

}  // namespace
}  // namespace fo
