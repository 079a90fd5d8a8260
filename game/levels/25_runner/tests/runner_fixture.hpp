// The hurdle runner on a headless engine, from the product's home screen. Tests flip a side
// with its button key or a finger on its half, place hurdles of their own in a lane, and
// read the controller, the runners, the spawner and the computer.
#pragma once

#include <string>
#include <vector>

#include "engine/core/scene.hpp"
#include "engine/graphics/camera_component.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/levels/25_runner/level_25.hpp"
#include "game/levels/25_runner/level_25_hurdle.hpp"
#include "game/levels/25_runner/level_25_scene.hpp"
#include "game/levels/25_runner/runner_rules.hpp"
#include "game/tests/mini_game_fixture.hpp"

namespace fo::game::testing {

class RunnerTest : public MiniGameFixture<Level_25> {
public:
    void SetUp() override { boot(); }
    void boot(uint64_t seed = 1, int width = 540, int height = 960) {
        MiniGameBoot b;
        b.seed = seed;
        b.width = width;
        b.height = height;
        bootGame("Runner", buildLevel25, drawLevel25, b);
    }

    Level_25& game() { return *MiniGameFixture::game(); }
    Level_25_Runner& runner(bool red) { return *(red ? game().redRunner : game().blueRunner).get(); }
    Level_25_HurdleController& spawner() { return *game()._controller.get(); }
    Level_25_AI& ai() { return *game().aiController.get(); }
    int count(bool red) { return red ? game().redCount : game().blueCount; }
    bool decided() { return game().currentState == GameState::GameOver; }
    std::string countText(bool red) { return (red ? game().redWinText : game().blueWinText).get()->text; }
    int winScreens() { return countOf("event", "_comp"); }
    float runnerY(bool red) { return runner(red).transform().position().y; }

    // The side's button key, pressed and lifted.
    void flipKey(bool red) {
        const char* k = red ? "space" : "return";
        key(k, true);
        step();
        key(k, false);
        step();
    }
    // A finger at a world point (it begins and ends in one frame).
    void tapWorld(Vec2 world) {
        engine->tap(Camera::main(rt().scene())->worldToScreen(world));
        step();
    }
    // A finger in the middle of the side's lane, beside its runner.
    void tapLane(bool red) { tapWorld(runner(red).transform().position2D() + Vec2{2.0f, 0}); }

    // No hurdles and none coming: the lanes are the test's to fill.
    void emptyLanes() {
        spawner().Clear();
        step();
    }
    // One hurdle from a template (0, 1 coins; 2, 3 obstacles) in a side's row, at world x.
    Level_25_Hurdle& place(bool red, int templ, int row, float x) {
        Level_25_Hurdle& h = spawner()._hurdles[size_t(templ)](*spawner()._hurdleParent.get());
        h.isRed = red;
        h.leaveX = spawner().leaveX;
        spawner().SetPositionAndRotation(h, row, red);
        Vec3 p = h.transform().position();
        h.transform().setPosition(Vec3{x, p.y, p.z});
        return h;
    }
    // A hurdle right on the runner, in the row the runner runs by now.
    Level_25_Hurdle& onRunner(bool red, bool coin) {
        const int row = runner(red).isOnTop ? runner::kCeilingRow : runner::kFloorRow;
        return place(red, coin ? 0 : 2, row, runner(red).transform().position().x);
    }
    // Runs until the flip under way has landed.
    void land(bool red) { waitFor([&] { return runner(red).canJump || decided(); }, 2); }
};

}  // namespace fo::game::testing
