// Air hockey on a headless engine, opened as a player opens it. Tests drive the paddles with
// fingers at world points, lay the puck where a rally would have brought it, wait on game
// time and read the controller, the puck and the computer.
#pragma once

#include "engine/graphics/camera_component.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "game/levels/23_happy_to_meet/level_23.hpp"
#include "game/levels/23_happy_to_meet/level_23_scene.hpp"
#include "game/tests/mini_game_fixture.hpp"

namespace fo::game::testing {

class HockeyTest : public MiniGameFixture<Level_23> {
public:  // the match player below drives it too
    void SetUp() override { boot(); }
    void boot(uint64_t seed = 1) { bootGame("HappyToMeet", buildLevel23, drawLevel23, {seed, false, {}}); }

    Level_23_Ball& ball() { return *game()->ball.get(); }
    Level_23_AI& ai() { return *game()->aiController.get(); }
    GameObject& redPaddle() { return *game()->redPaddle.get(); }
    GameObject& bluePaddle() { return *game()->bluePaddle.get(); }
    Vec2 at(const GameObject& g) { return g.transform().position2D(); }
    Vec2 ballAt() { return ball().transform().position2D(); }

    Vec2 screenOf(Vec2 world) { return Camera::main(rt().scene())->worldToScreen(world); }
    void fingerAt(int finger, Vec2 world) { fingerDown(finger, screenOf(world)); }

    // The puck laid at a point, still, with nothing pending.
    void lay(Vec2 p, Vec2 direction = {}) {
        Level_23_Ball& b = ball();
        b.addInitialVelocity = false;
        b.isReset = direction == Vec2{};
        b.direction = direction;
        b.transform().setPosition(Vec3{p, 0});
        b.rb.get()->setVelocity({});
        rt().findSystem<PhysicsWorld2D>()->syncTransforms();
    }
    // A paddle standing still at a point: its zone's target there too, so it stays.
    void place(GameObject& paddle, Vec2 p) {
        paddle.transform().setPosition(Vec3{p, 0});
        for (Level_23_Trigger* t : {game()->redTrigger.get(), game()->blueTrigger.get()})
            if (t && t->target_Racket.get() == &paddle) t->targetPos = Vec3{p, 0};
        if (&paddle == &bluePaddle()) ai().targetPos = Vec3{p, 0};
        step();
    }
};

}  // namespace fo::game::testing
