// The tank duel on a headless engine, opened as a player opens it. Tests set the tanks where
// a fight would have brought them, drive and aim them with fingers on their sticks or with
// the sides' keys, make shells where a shot would have sent them, wait on game time and read
// the controller, the tanks and the shells.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/effects/animator.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/feedback/camera_shake.hpp"
#include "game/levels/14_tank/level_14.hpp"
#include "game/levels/14_tank/level_14_ball.hpp"
#include "game/levels/14_tank/level_14_scene.hpp"
#include "game/tests/mini_game_fixture.hpp"

namespace fo::game::testing {

class TankTest : public MiniGameFixture<Level_14> {
public:  // table cases drive matches through these too
    void SetUp() override { boot(); }
    void boot(const MiniGameBoot& b = {}) { bootGame("Tank", buildLevel14, drawLevel14, b); }

    Level_14_Tank& red() { return *game()->redTank.get(); }
    Level_14_Tank& blue() { return *game()->blueTank.get(); }
    Level_14_Tank& tank(bool isRed) { return isRed ? red() : blue(); }
    Level_14_AI& computerSide() { return *game()->aiController.get(); }
    Vec2 velocityOf(Level_14_Tank& t) { return t.rb.get()->velocity(); }
    int hitPoints(bool isRed) { return isRed ? game()->redWins : game()->blueWins; }

    // The tank standing still at a point.
    void place(Level_14_Tank& t, Vec2 p) {
        t.transform().setPosition(Vec3{p, t.transform().position().z});
        t.rb.get()->setVelocity({0, 0});
        rt().findSystem<PhysicsWorld2D>()->syncTransforms();
    }

    std::vector<Level_14_Ball*> shells() {
        std::vector<Level_14_Ball*> out;
        game()->gameObject().getComponentsInChildren<Level_14_Ball>(out, true);
        std::erase_if(out, [](Level_14_Ball* b) { return b->gameObject().isDestroyed(); });
        return out;
    }
    // A shell `from` a tank's gun, made at a point and sent toward another, as a shot does.
    Level_14_Ball& shell(Level_14_Tank& from, Vec2 at, Vec2 toward) {
        Level_14_Ball* b = from.ball(*from.ballsParent.get(), at, 0);
        b->level = Handle<Level_14>(game());
        b->owner = Handle<Level_14_Tank>(&from);
        b->Fired(toward);
        return *b;
    }
    // Frames until nothing is in flight; false if something still is after `seconds`.
    bool waitShellsGone(float seconds = 1.0f) {
        return waitFor([this] { return shells().empty(); }, seconds);
    }

    // A finger holds the stick pushed along `way` (screen terms, up the screen is +y; length
    // up to 1); a zero way lifts it.
    void holdStick(const Handle<Joystick>& stick, int finger, Vec2 way) {
        Joystick* j = stick.get();
        ASSERT_TRUE(j);
        const Rect zone = rectOf(*j).screenRect();
        const Vec2 centre = zone.center();
        const float reach = j->ringRadius * zone.w / tank_arena::kStickZone;
        if (way.x == 0 && way.y == 0) {
            if (j->isHeld()) fingerUp(finger);
            return;
        }
        if (!j->isHeld()) {
            fingerDown(finger, centre);
            step();
        }
        fingerMove(finger, centre + Vec2{way.x, -way.y} * reach);
    }
    static constexpr int kRedDrive = 11, kRedGun = 12, kBlueDrive = 13, kBlueGun = 14;

    bool zoomed(bool isRed) {
        TextRenderer* t = (isRed ? game()->redWinText : game()->blueWinText).get();
        Animator* a = t ? t->gameObject().getComponent<Animator>() : nullptr;
        return a && (a->isTriggerSet("Zoom") || !a->isInState("Idle"));
    }
    float smokeRate(bool isRed) { return tank(isRed).damageParticle.get()->settings.rateOverTime; }
    bool shaking() { return CameraShake::Instance(rt())->shakeElapsedTime > 0; }
    int wins() { return prefs().getInt("AllTimesRed", 0) + prefs().getInt("AllTimesBlue", 0); }
};

}  // namespace fo::game::testing
