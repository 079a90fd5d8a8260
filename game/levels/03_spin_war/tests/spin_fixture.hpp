// The spinner battle on a headless engine, opened as a player opens it. Tests set the tops
// where a round would have brought them, steer them with the sides' keys, wait on game time
// and read the controller and the tops.
#pragma once

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "game/levels/03_spin_war/level_03.hpp"
#include "game/levels/03_spin_war/level_03_scene.hpp"
#include "game/tests/mini_game_fixture.hpp"

namespace fo::game::testing {

class SpinTest : public MiniGameFixture<Level_03> {
public:  // table cases drive matches through these too
    void SetUp() override { bootGame("SpinWar", buildLevel03, drawLevel03); }

    Level_03_Spinner& red() { return *game()->redSpinner.get(); }
    Level_03_Spinner& blue() { return *game()->blueSpinner.get(); }
    Level_03_Spinner& top(bool isRed) { return isRed ? red() : blue(); }
    Vec2 velocityOf(Level_03_Spinner& s) { return s.rb.get()->velocity(); }

    // The top standing still at a point.
    void place(Level_03_Spinner& s, Vec2 p) {
        s.transform().setPosition(Vec3{p, 0});
        s.rb.get()->setVelocity({0, 0});
        rt().findSystem<PhysicsWorld2D>()->syncTransforms();
    }
    // One of the side's direction keys held down ("" holds none).
    void hold(const std::string& name) {
        if (!name.empty()) key(name, true);
    }
    void lift(const std::string& name) {
        if (!name.empty()) key(name, false);
    }
    // Sends the top out over the ring below it (red) or above it (blue), driven by the
    // physics as a knock-back would.
    void pushOut(Level_03_Spinner& s) {
        const float y = s.isRed ? -1.0f : 1.0f;
        place(s, {0.8f, y * 1.9f});
        s.isCol = true;  // the physics' to carry, as after a meeting
        s.rb.get()->setVelocity({0, y * 8});
    }
    bool waitOut(Level_03_Spinner& s) {
        return waitFor([&s] { return s.isDead; }, 1.0f);
    }
};

}  // namespace fo::game::testing
