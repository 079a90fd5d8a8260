// The press watcher: every new press once, by finger and press time, whatever its phase;
// nothing a widget took; nothing seen while the piece took no input, not even later.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "game/kit/press_watcher.hpp"

namespace fo::game::testing {
namespace {

// Every step of these tests advances the runtime by this same sixtieth of a second.
constexpr float kFrame = 1.0f / 60.0f;

// Looks every frame and writes down the fingers it was given.
class Watching : public Component {
public:
    // Passed on to the watcher every frame, also when false, because the watcher has to see a
    // press made meanwhile to know it later as an old one.
    bool take = true;
    std::vector<int> got;
    PressWatcher presses;
    void update() override {
        const InputSystem* input = runtime().findSystem<InputSystem>();
        presses.forEachNewPress(*input, take, [&](const PointerState& p) { got.push_back(p.id); });
    }
};

// A button that takes a press.
struct Button : Component {
    bool handlesPointerEvents() const override { return true; }
};

// A stand-in for the screens' buttons: everything in the top 100 pixels is one button.
struct TopButton : PointerRaycaster {
    Handle<GameObject> button;
    void raycast(const PointerRay& ray, std::vector<PointerHit>& hits) override {
        if (ray.screenPosition.y < 100 && button) hits.push_back({button, kUiPriority, 0});
    }
};

class PressWatcherTest : public ::testing::Test {
protected:
    // Declared ahead of `buttons` and so destroyed after it, which is why TearDown takes the
    // raycaster off the input system while both still exist.
    Runtime rt;
    InputSystem* input = nullptr;
    TopButton buttons;
    Watching* piece = nullptr;
    void SetUp() override {
        input = &rt.addSystem<InputSystem>();
        rt.registerScene("main", [](Scene&) {});
        rt.loadScene("main");
        GameObject& b = rt.scene().createObject("Button");
        b.addComponent<Button>();
        buttons.button = b.handle();
        input->addRaycaster(buttons);
        piece = &rt.scene().createObject("Piece").addComponent<Watching>();
        // One frame with no finger down, so each test begins with an empty `got`.
        step();
    }
    void TearDown() override { input->removeRaycaster(buttons); }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) rt.step(kFrame);
    }
    static constexpr Vec2 kPlay{200, 500}, kOnButton{200, 50};
};

// The rows share one runtime and run in order: fingers 2, 3 and 4 go down in the second and third
// rows, stay down, and are lifted in the fourth. Moving a row changes what the others start from.
TEST_F(PressWatcherTest, EveryPressCountsOnceAlsoATapThatBeganAndEndedInOneFrame) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, bool>> events;  // finger, down (else up), all in one frame
        int framesAfter;
        std::vector<int> got;
    };
    const Case cases[] = {
        {"a tap within one frame", {{1, true}, {1, false}}, 3, {1}},
        {"a finger held for frames", {{2, true}}, 5, {2}},
        {"two fingers at once", {{3, true}, {4, true}}, 2, {3, 4}},
        {"the held finger lifted", {{2, false}, {3, false}, {4, false}}, 2, {}},
        {"the same finger again, a new press", {{1, true}, {1, false}}, 2, {1}},
    };
    for (const Case& c : cases) {
        // Clears the record but not the watcher's memory, so the fourth row would catch a held
        // finger being reported a second time.
        piece->got.clear();
        // All of a row's events go in before the next step, so the first row's down and up of
        // finger 1 reach the watcher in a single frame.
        for (auto [finger, down] : c.events) down ? input->pointerDown(finger, kPlay) : input->pointerUp(finger);
        step(c.framesAfter);
        EXPECT_EQ(piece->got, c.got) << c.what;
    }
}

// `got` is not cleared in this test, so each expectation lists everything since the start: {3} has
// to stand through the cancelled press before finger 1 makes it {3, 1}.
TEST_F(PressWatcherTest, APressSeenWhileTakingNoInputNeverActsAndNeitherDoesOneAWidgetTook) {
    piece->take = false;
    input->pointerDown(1, kPlay);
    step();
    piece->take = true;
    step(3);
    EXPECT_TRUE(piece->got.empty()) << "held on after input opened, it is still the old press";

    input->pointerDown(2, kOnButton);
    input->pointerDown(3, kPlay);
    step();
    EXPECT_EQ(piece->got, std::vector<int>{3}) << "the button's press is nobody's";

    // Pressed and cancelled before the step, so finger 4 is already cancelled when the watcher
    // first looks.
    input->pointerDown(4, kPlay);
    input->cancelAllPointers();
    step();
    EXPECT_EQ(piece->got, std::vector<int>{3}) << "a cancelled press acts on nothing";

    // The watcher passed over this finger's earlier press, so going by the id alone would lose the
    // new one.
    input->pointerUp(1);
    input->pointerDown(1, kPlay);
    step();
    EXPECT_EQ(piece->got, (std::vector<int>{3, 1})) << "lifted and pressed again, it is new";
}

// After forget() two more frames run and add one entry, not two: the held press is new once and
// then known again.
TEST_F(PressWatcherTest, AForgottenPressStillDownCountsAsNew) {
    input->pointerDown(1, kPlay);
    step(2);
    EXPECT_EQ(piece->got, std::vector<int>{1});
    piece->presses.forget();
    step(2);
    EXPECT_EQ(piece->got, (std::vector<int>{1, 1}));
}

}  // namespace
}  // namespace fo::game::testing
