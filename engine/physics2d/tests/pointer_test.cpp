/*
 * Checks how the input system picks colliders under a pointer through the physics raycaster. The
 * fixture adds input to the physics scene and lists hit names from topmost down, so a test can
 * compare the whole order at once. One test sends a real press through to a component.
 */
#include "engine/input/input_system.hpp"
#include "engine/physics2d/tests/physics_scene.hpp"

namespace fo {
namespace {

struct Pointer : test::PhysicsScene {
    InputSystem* input = nullptr;
    void SetUp() override {
        // The base set-up must run first, since it creates the physics world whose raycaster is
        // registered below.
        PhysicsScene::SetUp();
        input = &rt.addSystem<InputSystem>();
        input->addRaycaster(physics->pointerRaycaster());  // screen and world coincide here
    }
    std::vector<std::string> under(Vec2 p) const {
        std::vector<std::string> out;
        for (const PointerHit& h : input->raycastAll(p)) out.push_back(h.object->name);
        return out;
    }
};

struct Pressable : Component {
    int downs = 0;
    // Opts the component in to pointer events.
    bool handlesPointerEvents() const override { return true; }
    void onPointerDown(const PointerEventData&) override { ++downs; }
};

TEST_F(Pointer, NearestThenLaterInTheHierarchyWinsAmongOverlappingColliders) {
    GameObject& back = object("back", {0, 0});
    back.transform().localPosition.z = 1;
    back.addComponent<BoxCollider2D>().setSize({4, 4});
    GameObject& first = object("first", {0, 0});
    first.addComponent<CircleCollider2D>();
    GameObject& second = object("second", {0.2f, 0});
    second.addComponent<CircleCollider2D>().setTrigger(true);  // triggers take presses too
    GameObject& child = object("child", {0, 0}, &first);
    child.addComponent<CircleCollider2D>().setRadius(0.3f);
    GameObject& hidden = object("hidden", {0, 0});
    hidden.transform().localPosition.z = -5;
    hidden.addComponent<CircleCollider2D>().setEnabled(false);
    GameObject& line = object("line", {0, 0});
    line.addComponent<EdgeCollider2D>();

    // "back" is last because its z of 1 is farther away. The others share a z, so later in the
    // hierarchy wins: "second" follows "first" and its child. "hidden" would be nearest at z -5
    // but is disabled, and an edge has no inside to hit.
    EXPECT_EQ(under({0.1f, 0}), (std::vector<std::string>{"second", "child", "first", "back"}));
    EXPECT_EQ(under({1.5f, 1.5f}), (std::vector<std::string>{"back"}));
    EXPECT_TRUE(under({5, 5}).empty());

    Pressable& p = child.addComponent<Pressable>();
    // With "second" inactive, "child" becomes the topmost hit.
    second.setActive(false);
    input->pointerDown(1, {0.1f, 0});
    rt.step(test::PhysicsScene::kStep);
    EXPECT_EQ(p.downs, 1) << "the press reaches the topmost live collider's object";
}

TEST_F(Pointer, AColliderMovedThisFrameIsHitWhereItIsNow) {
    GameObject& puck = ball("puck", {0, 0}, 0.5f, BodyType2D::Kinematic);
    puck.transform().setPosition(Vec2{3, 0});
    // No step has run since the move, so the query itself must pick up the new transform.
    EXPECT_EQ(under({3, 0}), (std::vector<std::string>{"puck"}));
    EXPECT_TRUE(under({0, 0}).empty());
}

}  // namespace
}  // namespace fo
