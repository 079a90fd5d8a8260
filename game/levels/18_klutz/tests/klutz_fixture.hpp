// Red light, green light on a headless engine, opened as a player opens it. Tests steer the
// runners with the sides' keys, fingers and pads, set them where a race would have brought
// them, wait on game time measured from the first green light and read the controller, the
// runners, the robot and the computer.
#pragma once

#include <functional>
#include <string>

#include "engine/graphics/camera_component.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/levels/18_klutz/level_18.hpp"
#include "game/levels/18_klutz/level_18_scene.hpp"
#include "game/tests/mini_game_fixture.hpp"

namespace fo::game::testing {

class KlutzTest : public MiniGameFixture<Level_18> {
public:  // table cases drive matches through these too
    // When the first green light of the match came on.
    float greenAt = 0;

    void SetUp() override { boot(); }
    void boot(int storedLayout = 0, LevelBuilder build = buildLevel18, int width = 540, int height = 960) {
        MiniGameBoot b;
        b.beforeInstall = [storedLayout](PrefStore& p) { p.setInt("Klutz_Level", storedLayout); };
        b.width = width;
        b.height = height;
        bootGame("Klutz", std::move(build), drawLevel18, b);
    }

    Level_18_Character& red() { return *game()->redCharacter.get(); }
    Level_18_Character& blue() { return *game()->blueCharacter.get(); }
    Level_18_Character& runner(bool isRed) { return isRed ? red() : blue(); }
    Level_18_Robot& robot() { return *game()->_Robot.get(); }
    Level_18_AI& ai() { return *game()->aiController.get(); }
    Rigidbody2D& body(Level_18_Character& c) { return *c.rb.get(); }
    PhysicsWorld2D& physics() { return *rt().findSystem<PhysicsWorld2D>(); }
    Camera& camera() { return *Camera::main(rt().scene()); }

    // Opens the game, chooses the mode and notes when the first green light comes on.
    Level_18& start(bool vsComputer, Difficulty d = Difficulty::Easy) {
        open();
        chooseMode(vsComputer, d);
        const float chosen = now();
        EXPECT_TRUE(waitFor([this] { return robot().phase() == Level_18_Robot::Phase::Green; }, 2.0f));
        greenAt = now();
        EXPECT_NEAR(greenAt - chosen, 1.5f, 0.05f) << "the first green light comes with the end of the countdown";
        return *game();
    }
    // Runs until `t` seconds after the first green light.
    void until(float t) {
        const float dt = greenAt + t - now();
        if (dt > 0) wait(dt);
    }
    // The runner standing still at a point (a teleport the physics takes at its next step),
    // the view brought along to red as its follow would have.
    void place(Level_18_Character& c, Vec2 p) {
        c.transform().setPosition(Vec3{p, 0});
        body(c).setVelocity({0, 0});
        game()->FollowView(red().position().y);
        physics().syncTransforms();
    }
    // Crates out of the way: a bare track.
    static void bareTrack(GameObject& root) {
        buildLevel18(root);
        Level_18& level = *root.getComponent<Level_18>();
        for (const Handle<GameObject>& layout : level.allObstacles)
            if (GameObject* g = layout.get()) g->setActive(false);
        level.allObstacles.clear();
    }
    void hold(const std::string& name) {
        if (!name.empty()) key(name, true);
    }
    void lift(const std::string& name) {
        if (!name.empty()) key(name, false);
    }
    // The screen point of a world point.
    Vec2 screenOf(Vec2 world) { return camera().worldToScreen(world); }
    // The middle of a side's joystick zone, in screen pixels.
    Vec2 stickCentre(bool isRed) { return rectOf(*runner(isRed).joystick.get()).screenRect().center(); }
    bool anyoneShot() { return red().isDead || blue().isDead; }
    int wins() { return prefs().getInt("AllTimesRed") + prefs().getInt("AllTimesBlue"); }
};

}  // namespace fo::game::testing
