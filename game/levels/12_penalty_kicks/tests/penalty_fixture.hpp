// The penalty shoot-out on a headless engine, opened as a player opens it. Tests swipe with
// fingers between world points (whichever way the view is turned), put the keeper where a
// dive would have, and read the controller, the ball and the computer.
#pragma once

#include <stdexcept>

#include "engine/graphics/camera_component.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "game/levels/12_penalty_kicks/level_12.hpp"
#include "game/levels/12_penalty_kicks/level_12_scene.hpp"
#include "game/levels/12_penalty_kicks/level_12_trigger.hpp"
#include "game/services/ads_manager.hpp"
#include "game/tests/mini_game_fixture.hpp"

namespace fo::game::testing {

class PenaltyTest : public MiniGameFixture<Level_12> {
public:
    void SetUp() override { bootGame("PenaltyKicks", buildLevel12, drawLevel12); }

    GameObject& ball() { return *game()->footBall.get(); }
    GameObject& keeper() { return *game()->goalKeeper.get(); }
    Level_12_AI& ai() { return *game()->aiController.get(); }
    Level_12_Swipe& swipes() { return *game()->_swipe.get(); }
    Level_12_Trigger& ballZone() {
        GameObject& b = ball();
        for (size_t i = 0; i < b.childCount(); ++i)
            if (auto* t = b.child(i)->getComponent<Level_12_Trigger>()) return *t;
        throw std::runtime_error("the ball has no swipe zone");
    }
    Vec2 at(const GameObject& g) { return g.transform().position2D(); }
    float cameraRoll() { return Camera::main(rt().scene())->gameObject().transform().rotationZ(); }

    Vec2 screenOf(Vec2 world) { return Camera::main(rt().scene())->worldToScreen(world); }
    // A finger down at `from`, drawn to `to` and lifted, each a frame apart.
    void swipe(Vec2 from, Vec2 to, int finger = kRedFinger) {
        fingerDown(finger, screenOf(from));
        step();
        fingerMove(finger, screenOf((from + to) * 0.5f));
        step();
        fingerMove(finger, screenOf(to));
        step();
        fingerUp(finger);
        step();
    }
    // A swipe from the ball released level with aim point `aim`.
    void kickAt(int aim) { swipe(at(ball()), {penalty_pitch::kAimX[aim], -2}); }
    // A swipe in the keeper's area released level with dive `dive`.
    void diveTo(int dive, int finger = kBlueFinger) {
        swipe(penalty_pitch::kKeeperMiddle + Vec2{0, 1.5f}, {penalty_pitch::kDiveX[dive], 7.5f}, finger);
    }
    // The keeper standing at x, as a finished dive leaves it.
    void standKeeperAt(float x) {
        keeper().transform().setPosition(Vec3{x, penalty_pitch::kKeeperMiddle.y, 0});
        rt().findSystem<PhysicsWorld2D>()->syncTransforms();
    }
    void adsMayShow(bool may) {
        AdsManager& ads = AdsManager::ensure(rt());
        ads.pacing().timeToShowAd = may ? 0 : 1e6f;
        step();
    }
};

}  // namespace fo::game::testing
