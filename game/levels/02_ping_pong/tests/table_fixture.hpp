// Table tennis on a headless engine: the product's level list with this game built at its
// number. Tests hold fingers on a side's half at world points, strike the ball straight
// from a bat's place, wait on game time, and read the controller, the ball and the bats.
#pragma once

#include <cmath>

#include "engine/graphics/camera_component.hpp"
#include "game/levels/02_ping_pong/level_02.hpp"
#include "game/levels/02_ping_pong/level_02_ai.hpp"
#include "game/levels/02_ping_pong/level_02_ball.hpp"
#include "game/levels/02_ping_pong/level_02_scene.hpp"
#include "game/levels/02_ping_pong/level_02_trigger.hpp"
#include "game/tests/mini_game_fixture.hpp"

namespace fo::game::testing {

inline constexpr int kRed = 1, kBlue = 2;  // finger ids

class TableTennisTest : public MiniGameFixture<Level_02> {
protected:
    void SetUp() override { bootGame("PingPong", buildLevel02, drawLevel02); }

    Level_02_Ball& ball() { return *game()->ball.get(); }
    Level_02_AI& ai() { return *game()->aiController.get(); }
    GameObject& redBat() { return *game()->redPaddle.get(); }
    GameObject& blueBat() { return *game()->bluePaddle.get(); }
    Level_02_Trigger& zone(bool red) { return *(red ? game()->redTrigger : game()->blueTrigger).get(); }

    Vec2 screenOf(Vec2 world) { return Camera::main(rt().scene())->worldToScreen(world); }
    void holdAt(int finger, Vec2 world) {
        fingerDown(finger, screenOf(world));
        step();
    }
    void dragTo(int finger, Vec2 world) {
        fingerMove(finger, screenOf(world));
        step();
    }

    // The ball at `at`, struck by a bat whose centre is `offset` from it, moving at `batSpeed`.
    void strike(Vec2 at, Vec2 offset, float batSpeed = 0) {
        ball().transform().setPosition(at);
        ball().HitBy(at + offset, batSpeed);
    }
    // Frames of `dt` until the ball waits again (a point was played), at most `seconds`.
    bool untilPoint(float seconds, float dt = Engine::kHeadlessFrame) {
        for (float t = 0; t < seconds; t += dt) {
            engine->frame(dt);
            if (ball().isReset) return true;
        }
        return false;
    }
};

}  // namespace fo::game::testing
