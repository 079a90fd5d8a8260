/*
 * Drives the input system through a real runtime and compares what the components on the objects
 * were told, in order. The fixture builds a scene with two raycasters, one for shapes in the world
 * and one fake panel, plus a fixed screen-to-world mapping. A test feeds raw events, which wait in
 * a queue until rt.step applies them, and then reads the log of a pad or the pointer and key
 * state. Expectations on new events therefore have to follow a step.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.hpp"
#include "engine/input/input_system.hpp"

namespace fo {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Logs each callback as a word and the pointer id, so one vector comparison checks the order, the
// kind and the finger at once. Answering true to handlesPointerEvents is what makes its object a
// receiver; a hit on an object without such a component passes to an ancestor.
struct Pad : Component {
    std::vector<std::string> got;
    bool handlesPointerEvents() const override { return true; }
    void onPointerDown(const PointerEventData& e) override { got.push_back("down " + std::to_string(e.pointerId)); }
    void onPointerDrag(const PointerEventData& e) override { got.push_back("drag " + std::to_string(e.pointerId)); }
    void onPointerUp(const PointerEventData& e) override {
        got.push_back(std::string(e.cancelled ? "cancel " : "up ") + std::to_string(e.pointerId));
    }
    void onPointerClick(const PointerEventData& e) override { got.push_back("click " + std::to_string(e.pointerId)); }
};

// A stand-in for a UI canvas: everything in the top 100 pixels is one panel.
struct FakeUi : PointerRaycaster {
    Handle<GameObject> panel;
    void raycast(const PointerRay& ray, std::vector<PointerHit>& hits) override {
        // An unset handle means no hit, so tests that do not set panel play in the world alone.
        if (ray.screenPosition.y < 100 && panel) hits.push_back({panel, kUiPriority, 0});
    }
};

struct Routing : ::testing::Test {
    Runtime rt;
    InputSystem* input = nullptr;
    FakeUi ui;
    void SetUp() override {
        input = &rt.addSystem<InputSystem>();
        rt.registerScene("main", [](Scene&) {});
        rt.loadScene("main");
        shapeRaycaster = std::make_unique<ShapePointerRaycaster>(rt);
        input->addRaycaster(*shapeRaycaster);
        input->addRaycaster(ui);
        // World = screen pixels / 100, y up from the bottom of a 1000-pixel screen.
        input->setScreenToWorld([](Vec2 s) { return Vec2{s.x / 100.0f, (1000 - s.y) / 100.0f}; });
    }
    std::unique_ptr<ShapePointerRaycaster> shapeRaycaster;
    Pad& piece(const std::string& name, Vec2 at, float radius) {
        GameObject& g = rt.scene().createObject(name);
        g.transform().localPosition = Vec3{at};
        auto& t = g.addComponent<PointerTarget2D>();
        t.shape = PointerTarget2D::Shape::Circle;
        t.radius = radius;
        return g.addComponent<Pad>();
    }
};

TEST_F(Routing, PressDragLiftClickGoToThePressedObjectOnly) {
    Pad& a = piece("a", {2, 2}, 0.5f);
    Pad& b = piece("b", {5, 5}, 0.5f);
    input->pointerDown(0, {200, 800});  // world (2, 2)
    input->pointerMove(0, {500, 500});  // drags over b: still a's
    rt.step(kFrame);
    input->pointerMove(0, {200, 800});
    input->pointerUp(0);
    rt.step(kFrame);
    EXPECT_EQ(a.got, (std::vector<std::string>{"down 0", "drag 0", "drag 0", "up 0", "click 0"}));
    EXPECT_TRUE(b.got.empty());

    input->pointerDown(1, {200, 800});
    input->pointerUp(1);  // lifted away from a: no click
    input->pointerDown(2, {500, 500});
    // Screen (900, 100) is world (9, 9), far outside b's circle at (5, 5), so the lift brings no
    // click.
    input->pointerMove(2, {900, 100});
    input->pointerUp(2);
    rt.step(kFrame);
    EXPECT_EQ(b.got, (std::vector<std::string>{"down 2", "drag 2", "up 2"}));
}

TEST_F(Routing, UiIsHitBeforeTheWorldAndChildrenBubbleToTheirHandler) {
    GameObject& panel = rt.scene().createObject("panel");
    Pad& panelPad = panel.addComponent<Pad>();
    ui.panel = panel.handle();
    Pad& world = piece("world", {2, 9.5f}, 1.0f);  // under the panel on screen
    // Screen (200, 50) maps to world (2, 9.5), the centre of the world piece, so both raycasters
    // have a hit here and priority has to decide.
    input->pointerDown(0, {200, 50});
    input->pointerUp(0);
    rt.step(kFrame);
    // Down, up and click; without a move there is no drag.
    EXPECT_EQ(panelPad.got.size(), 3u);
    EXPECT_TRUE(world.got.empty());

    // A child hit area with no handler of its own sends the press to its parent.
    GameObject& holder = rt.scene().createObject("holder");
    Pad& holderPad = holder.addComponent<Pad>();
    GameObject& label = rt.scene().createObject("label", &holder);
    label.transform().localPosition = {7, 7, 0};
    label.addComponent<PointerTarget2D>().size = {1, 1};
    input->pointerDown(3, {700, 300});
    rt.step(kFrame);
    EXPECT_EQ(holderPad.got, (std::vector<std::string>{"down 3"}));
    EXPECT_EQ(input->pointer(3)->target.get(), &holder);
}

TEST_F(Routing, TwoFingersAreIndependentAndCancelEndsBoth) {
    Pad& a = piece("a", {2, 2}, 0.5f);
    Pad& b = piece("b", {5, 5}, 0.5f);
    input->pointerDown(10, {200, 800});
    input->pointerDown(11, {500, 500});
    rt.step(kFrame);
    EXPECT_EQ(input->pointersHeld(), 2u);
    input->cancelAllPointers();
    rt.step(kFrame);
    EXPECT_EQ(a.got, (std::vector<std::string>{"down 10", "cancel 10"}));
    EXPECT_EQ(b.got, (std::vector<std::string>{"down 11", "cancel 11"}));
    EXPECT_EQ(input->pointersHeld(), 0u);
    // An ended pointer stays listed for the frame in which it ended, though pointersHeld no longer
    // counts it, and is dropped on the next.
    rt.step(kFrame);
    EXPECT_TRUE(input->pointers().empty());
}

TEST_F(Routing, DestroyedTargetIsSkippedAndKeysTrackDownHeldUp) {
    Pad& a = piece("a", {2, 2}, 0.5f);
    input->pointerDown(0, {200, 800});
    rt.step(kFrame);
    // Pointer 0 is still held here, so the later move and lift arrive for a target that is gone.
    // The reference a must not be used after this.
    rt.scene().destroy(a.gameObject());
    rt.step(kFrame);
    input->pointerMove(0, {210, 800});
    input->pointerUp(0);
    rt.step(kFrame);  // must not touch the destroyed pad (ASan would see it)

    input->keyEvent("space", true);
    rt.step(kFrame);
    EXPECT_TRUE(input->keyDown("space"));
    EXPECT_TRUE(input->keyHeld("space"));
    // A step with no key event clears the one-frame down flag and leaves the held flag.
    rt.step(kFrame);
    EXPECT_FALSE(input->keyDown("space"));
    EXPECT_TRUE(input->keyHeld("space"));
    input->keyEvent("space", false);
    rt.step(kFrame);
    EXPECT_TRUE(input->keyUp("space"));
    EXPECT_FALSE(input->keyHeld("space"));
}

}  // namespace
}  // namespace fo
