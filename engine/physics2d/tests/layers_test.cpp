/*
 * Checks the layer table on its own and then its effect on running physics. The plain tests cover
 * names, bit masks and the symmetric collision matrix. The scene tests drop a ball on a floor, or
 * overlap a trigger with a kinematic body, and change layers or matrix entries before or during
 * contact. Position shows whether the ball was held, and the contact log shows which callbacks
 * came with it.
 */
#include "engine/physics2d/tests/physics_scene.hpp"

namespace fo {
namespace {

using test::ContactLog;
using test::PhysicsScene;
using LayerScene = PhysicsScene;

TEST(Layers2D, NamesMasksAndTheirErrors) {
    Layers2D layers;
    EXPECT_EQ(layers.nameToLayer("Default"), 0);
    layers.setName(8, "Puck");
    layers.setName(31, "Goal");
    EXPECT_EQ(layers.nameToLayer("Puck"), 8);
    EXPECT_EQ(layers.layerToName(31), "Goal");
    EXPECT_EQ(layers.nameToLayer("Nope"), -1);
    // Layer 31 uses the top bit of the mask, so the shifts are done on unsigned values.
    EXPECT_EQ(layers.mask({"Puck", "Goal"}), (1u << 8) | (1u << 31));

    // Layers run from 0 to 31, so 32 is the first one out of range.
    EXPECT_THROW(layers.setName(32, "Far"), std::invalid_argument);
    EXPECT_THROW(layers.setName(3, "Puck"), std::invalid_argument) << "names are unique";
    // An unknown name throws here, while nameToLayer answers -1, which could not be turned into a
    // bit.
    EXPECT_THROW(layers.mask({"Nope"}), std::invalid_argument);
    EXPECT_THROW(layers.setCollision(-1, 0, false), std::invalid_argument);
}

TEST(Layers2D, MatrixIsSymmetricAndCountsChanges) {
    Layers2D layers;
    EXPECT_TRUE(layers.collides(5, 30));
    uint64_t rev = layers.revision();
    layers.setCollision(5, 30, false);
    EXPECT_FALSE(layers.collides(30, 5));
    // Turning off 5 against 30 leaves layer 5 colliding with itself.
    EXPECT_TRUE(layers.collides(5, 5));
    EXPECT_EQ(layers.collisionMask(5), ~(1u << 30));
    EXPECT_GT(layers.revision(), rev);
}

struct FilterCase {
    const char* what;
    int ignoreA, ignoreB;  // the pair turned off; the ball is on 8, the floor on 9
    bool afterLanding;
    bool fallsThrough;
};

class LayerFiltering : public PhysicsScene, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(LayerFiltering, TheMatrixDecidesWhoCollides) {
    const FilterCase& c = GetParam();
    GameObject& fl = floor();
    fl.layer = 9;
    // With a radius of 0.25 the ball starts 0.01 into the floor, so it is in contact from the
    // start unless filtered.
    GameObject& b = ball("ball", {0, 0.24f});
    b.layer = 8;
    ContactLog& log = logOn(b);
    if (!c.afterLanding) physics->layers().setCollision(c.ignoreA, c.ignoreB, false);
    steps(10);
    if (c.afterLanding) physics->layers().setCollision(c.ignoreA, c.ignoreB, false);
    steps(40);
    // The floor is 1 thick with its top at 0, so a centre below -1 has passed right through it.
    EXPECT_EQ(b.transform().position().y < -1, c.fallsThrough) << c.what;
    if (c.fallsThrough && c.afterLanding) {
        // Filtering out a live contact must still end it with one exit callback.
        EXPECT_EQ(log.count("exit:floor"), 1) << c.what;
    }
    if (c.fallsThrough && !c.afterLanding) {
        EXPECT_TRUE(log.calls().empty()) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, LayerFiltering,
                         ::testing::Values(FilterCase{"ball-floor off", 8, 9, false, true},
                                           FilterCase{"ball-floor off while resting", 8, 9, true, true},
                                           FilterCase{"another pair off", 8, 10, false, false},
                                           FilterCase{"floor-floor off", 9, 9, false, false}),
                         test::CaseName());

TEST_F(LayerScene, MovingAnObjectToAnotherLayerRefilters) {
    physics->layers().setName(12, "Ghost");
    physics->layers().setCollision(12, 0, false);
    floor();
    GameObject& b = ball("ball", {0, 0.24f});
    steps(10);
    EXPECT_GT(b.transform().position().y, 0.2f);
    // Nothing but the layer is assigned, so the physics has to notice the change and drop the
    // resting contact by itself.
    b.layer = 12;
    steps(40);
    EXPECT_LT(b.transform().position().y, -1);
}

TEST_F(LayerScene, TriggerScanHonoursTheMatrixToo) {
    physics->setGravity({0, 0});
    GameObject& zone = box("zone", {0, 0}, {2, 2});
    zone.getComponent<BoxCollider2D>()->setTrigger(true);
    zone.layer = 3;
    GameObject& k = ball("kinematic", {0, 0}, 0.25f, BodyType2D::Kinematic);
    k.layer = 4;
    ContactLog& log = logOn(k);
    // The zone has no rigidbody and the ball is kinematic, so this pair is found by
    // TriggerOverlaps and not by Box2D's contacts.
    physics->layers().setCollision(3, 4, false);
    steps(3);
    EXPECT_TRUE(log.calls().empty());
    physics->layers().setCollision(3, 4, true);
    steps(3);
    // The two already overlapped when the pair was allowed again; that counts as one enter,
    // however many steps follow.
    EXPECT_EQ(log.count("tenter:zone"), 1);
}

}  // namespace
}  // namespace fo
