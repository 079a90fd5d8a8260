/*
 * Probes colliders with world points to check that the shape in the world matches the sizes,
 * offset, scale and rotation it was given. The parameterised test covers each shape with points
 * just inside and just outside its boundary. The others check when scale is read, which body a
 * child shape belongs to, and how invalid or vanishing shapes are reported. Apart from the test of
 * child shapes on a body, they query without stepping, so a shape must be usable as soon as its
 * component is added.
 */
#include <cmath>

#include "engine/physics2d/tests/physics_scene.hpp"

namespace fo {
namespace {

using test::PhysicsScene;
using Colliders = PhysicsScene;

// The points are in world space while make sets sizes in the object's local space, so each
// expected value includes the shift to x = 10 as well as the scale and rotation.
struct ShapeCase {
    const char* what;
    std::function<Collider2D&(GameObject&)> make;
    Vec3 scale;
    float rotation;
    std::vector<Vec2> inside, outside;  // world points, the object sits at (10, 0)
};

class ShapeContains : public PhysicsScene, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ShapeContains, ExactShapeUnderScaleAndRotation) {
    const ShapeCase& c = GetParam();
    GameObject& g = object(c.what, {10, 0});
    // Scale and rotation are set before the collider is made, because the shape reads the scale
    // when it is built. Setting it afterwards would test an unscaled shape.
    g.transform().localScale = c.scale;
    g.transform().setRotationZ(c.rotation);
    Collider2D& col = c.make(g);
    for (Vec2 p : c.inside) EXPECT_TRUE(col.overlapPoint(p)) << c.what << " should contain " << p.x << "," << p.y;
    for (Vec2 p : c.outside) EXPECT_FALSE(col.overlapPoint(p)) << c.what << " should not contain " << p.x << "," << p.y;
}

// In the first case the default radius 0.5 takes the larger scale, 2, and becomes 1 in both
// directions. That is why (10, 0.95) is inside although the y scale is 1, and 11.05 is just
// outside.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeContains,
    ::testing::Values(
        ShapeCase{"circle scaled by the larger axis",
                  [](GameObject& g) -> Collider2D& { return g.addComponent<CircleCollider2D>(); },
                  {2, 1, 1}, 0, {{10.95f, 0}, {10, 0.95f}}, {{11.05f, 0}}},
        ShapeCase{"box turned a quarter",
                  [](GameObject& g) -> Collider2D& {
                      auto& b = g.addComponent<BoxCollider2D>();
                      // After a quarter turn the 2 m side stands upright, so the box reaches 1 m
                      // up but only 0.5 m sideways.
                      b.setSize({2, 1});
                      return b;
                  },
                  {1, 1, 1}, 90, {{10, 0.95f}}, {{10.95f, 0}}},
        ShapeCase{"box with offset and uneven scale",
                  [](GameObject& g) -> Collider2D& {
                      auto& b = g.addComponent<BoxCollider2D>();
                      // The offset is scaled with the object: 1 times 2 puts the centre at x = 12.
                      // The unit box becomes 2 by 3, spanning x 11 to 13 and y -1.5 to 1.5, which
                      // places 1.4 inside and 1.6 outside.
                      b.setOffset({1, 0});
                      return b;
                  },
                  {2, 3, 1}, 0, {{12, 0}, {12, 1.4f}}, {{10.5f, 0}, {12, 1.6f}}},
        ShapeCase{"concave L polygon",
                  [](GameObject& g) -> Collider2D& {
                      auto& p = g.addComponent<PolygonCollider2D>();
                      // The rejected point (1.5, 1.5) in local terms lies in the notch of the L. A
                      // convex hull around the outline would wrongly contain points there.
                      p.setPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
                      return p;
                  },
                  {1, 1, 1}, 0, {{10.5f, 1.5f}, {11.5f, 0.5f}}, {{11.5f, 1.5f}}},
        ShapeCase{"twelve-sided polygon",
                  [](GameObject& g) -> Collider2D& {
                      std::vector<Vec2> pts;
                      // Twelve corners at radius 1 are convex but exceed the limit for a single
                      // piece, so this case goes through triangulation. The centre must still be
                      // covered by the pieces.
                      for (int i = 0; i < 12; ++i) pts.push_back(Vec2{1, 0}.rotated(30.0f * i));
                      auto& p = g.addComponent<PolygonCollider2D>();
                      p.setPoints(pts);
                      return p;
                  },
                  {1, 1, 1}, 0, {{10, 0}, {10.9f, 0}}, {{10.99f, 0.99f}}},
        ShapeCase{"vertical capsule with round ends",
                  [](GameObject& g) -> Collider2D& {
                      auto& c = g.addComponent<CapsuleCollider2D>();
                      // The upper round end is centred at y = 1 with radius 0.5. The point 0.45
                      // across and 1.45 up is about 0.64 from that centre, so it is outside,
                      // though a plain 1 by 3 box would hold it.
                      c.setSize({1, 3});
                      return c;
                  },
                  {1, 1, 1}, 0, {{10, 1.45f}, {10.45f, 0}}, {{10.45f, 1.45f}, {10, 1.55f}}},
        ShapeCase{"edge line has no inside",
                  [](GameObject& g) -> Collider2D& {
                      auto& e = g.addComponent<EdgeCollider2D>();
                      // The loop closes a triangle around (10, 0.2), and (10, 0) lies on the
                      // closing edge itself. Neither counts as contained.
                      e.setPoints({{-1, 0}, {0, 1}, {1, 0}}, true);
                      return e;
                  },
                  {1, 1, 1}, 0, {}, {{10, 0.2f}, {10, 0}}}),
    test::CaseName());

TEST_F(Colliders, BoundsFollowTheShapeAndRefreshPicksUpScale) {
    GameObject& g = object("disc", {1, 2});
    auto& c = g.addComponent<CircleCollider2D>();
    Rect r = c.bounds();
    EXPECT_NEAR(r.w, 1, 1e-4f);
    EXPECT_NEAR(r.center().x, 1, 1e-4f);
    EXPECT_NEAR(r.center().y, 2, 1e-4f);

    g.transform().localScale = {3, 3, 1};
    // The point is 1.2 from the centre: outside the old radius of 0.5 and inside the new one of
    // 1.5. It changes sides only when refresh rebuilds the shape, not when the scale is written.
    EXPECT_FALSE(c.overlapPoint({2.2f, 2})) << "scale is read when the shape is built";
    c.refresh();
    EXPECT_TRUE(c.overlapPoint({2.2f, 2}));
    EXPECT_NEAR(c.bounds().w, 3, 1e-4f);
}

TEST_F(Colliders, ChildShapesJoinTheNearestBodyAndFallBackToStatic) {
    GameObject& tank = object("tank", {0, 5});
    auto& rb = body(tank);
    GameObject& turret = object("turret", {0, 6}, &tank);
    // The child's collider is added before the tank has any shape of its own, so finding the body
    // must not depend on the parent having a collider.
    auto& shape = turret.addComponent<BoxCollider2D>();
    tank.addComponent<BoxCollider2D>().setSize({2, 1});
    EXPECT_EQ(shape.attachedRigidbody(), &rb);
    EXPECT_EQ(tank.getComponent<BoxCollider2D>()->attachedRigidbody(), &rb);

    steps(10);
    EXPECT_TRUE(shape.overlapPoint(turret.transform().position2D())) << "the child shape rides the body";
    EXPECT_LT(turret.transform().position().y, 6);

    turret.transform().localPosition = {1.5f, 1, 0};  // moved on the body: the shape follows
    steps(1);
    EXPECT_TRUE(shape.overlapPoint(turret.transform().position2D()));

    // Disabling the body must not remove the shapes that hung on it. They stay in the world with
    // no body and attach to the same one again when it is enabled, all without a step.
    rb.setEnabled(false);
    EXPECT_EQ(shape.attachedRigidbody(), nullptr) << "without the body it is a static shape";
    EXPECT_TRUE(shape.isInWorld());
    rb.setEnabled(true);
    EXPECT_EQ(shape.attachedRigidbody(), &rb);
}

TEST_F(Colliders, BadShapesNameTheColliderAndTheFault) {
    GameObject& g = object("g", {0, 0});
    struct Case {
        std::function<void()> call;
        const char* mentions;
    };
    // Each call breaks one rule only, so the message can be tied to it. The capsule has a valid
    // width and must name its height, and the two distinct edge points would be fine as a line but
    // not as a loop.
    const Case cases[] = {
        {[&] { g.addComponent<CircleCollider2D>().setRadius(-1); }, "CircleCollider2D radius"},
        {[&] { g.addComponent<BoxCollider2D>().setSize({0, 1}); }, "BoxCollider2D width"},
        {[&] { g.addComponent<PolygonCollider2D>().setPoints({{0, 0}, {1, 0}}); }, "at least 3 points"},
        {[&] { g.addComponent<PolygonCollider2D>().setPoints({{0, 0}, {2, 2}, {2, 0}, {0, 1}}); }, "crosses itself"},
        {[&] { g.addComponent<PolygonCollider2D>().setPoints({{0, 0}, {1, 0}, {2, 0}}); }, "no area"},
        {[&] { g.addComponent<EdgeCollider2D>().setPoints({{0, 0}, {1, 0}}, true); }, "a loop needs at least 3"},
        {[&] { g.addComponent<EdgeCollider2D>().setPoints({{0, 0}, {0, 0}}); }, "repeats"},
        {[&] { g.addComponent<CapsuleCollider2D>().setSize({1, -2}); }, "CapsuleCollider2D height"},
        {[&] { g.addComponent<CircleCollider2D>().setMaterial({-0.1f, 0}); }, "friction"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << "no error mentioning " << c.mentions;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

TEST_F(Colliders, ShapeScaledToNothingIsLeftOutWithAnError) {
    GameObject& g = object("speck", {0, 0});
    // A unit box at this scale is 0.1 mm across. The component itself is still created, but it has
    // no fixtures and the reason goes to the log instead of being thrown.
    g.transform().localScale = {1e-4f, 1e-4f, 1};
    auto& c = g.addComponent<BoxCollider2D>();
    EXPECT_TRUE(c.fixtures().empty());
    EXPECT_TRUE(rt.log().contains("error", "too small")) << "never a silent 1 m box";
}

}  // namespace
}  // namespace fo
