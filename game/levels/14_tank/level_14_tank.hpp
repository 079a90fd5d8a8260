// One tank: a body that drives, a hull that turns toward where it drives and a gun turret
// that turns toward where its side aims. Its side drives it with one joystick and aims with
// the other; while the aim stick is held deflected the cooldown runs down and a shell leaves
// the muzzle each time it is spent. On keys and pads the directions drive; the side's button
// fires along the gun as it points, and with the second button held the directions turn
// the gun (firing as they go) while the tank stands.
//
// The computer's tank takes no stick and no key: its AI turns the gun, drives it and fires
// it through SpawnFireBall.
#pragma once

#include <functional>
#include <string>

#include "engine/effects/particle_system.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/ui/joystick.hpp"
#include "game/kit/side_keys.hpp"

namespace fo::game {

class Level_14;
class Level_14_Ball;

// Builds a fresh shell under `parent` at a world point, turned to `degrees` (the scene's
// shell template: the engine has no object copying, so the template is the builder itself).
using ShellTemplate = std::function<Level_14_Ball*(GameObject& parent, Vec2 at, float degrees)>;

class Level_14_Tank : public Component {
public:
    // The cooldown a shot leaves, seconds.
    static constexpr float kShotCooldown = 0.2f;
    // A red shot keeps the computer's tank driving this long.
    static constexpr float kDriveAfterRedShot = 3;

    // --- Scene values, set by the builder ---------------------------------------------------
    bool isRedTank = true;
    Handle<Rigidbody2D> rb;
    Handle<Joystick> tankJoystick, gunJoystick;
    float movementSpeed = 5;
    float rotSpeed = 5;
    Handle<GameObject> baseTank;  // the hull, turned toward travel
    Handle<GameObject> gunTank;   // the turret, turned toward the aim
    Handle<GameObject> ballPoint;
    Handle<GameObject> ballsParent;
    Handle<GameObject> NextPoint;
    Handle<GameObject> gunSprite;  // pulses on a shot
    ShellTemplate ball;
    float time = kShotCooldown;  // the shot cooldown, seconds
    Handle<ParticleSystem> damageParticle;  // smoke, thicker with every hit
    float offTime = 2;  // the computer's tank: seconds of driving left after a red shot
    Handle<Level_14> level;
    Vec2 startPosition;
    // What each match starts from: the scene's cooldown and the unused drive default.
    float startTime = kShotCooldown;
    float startOffTime = 2;

    // Shells this tank has fired in the match.
    int shotsFired = 0;

    // Struck by a shell: one hit point off this tank's side.
    void Damage();
    // The computer's shot: a shell along the gun and the gun's pulse.
    void SpawnFireBall();
    // Back where the match starts: in place, still, turned to its start, full cooldown, no smoke.
    void ResetForMatch();

    Vec2 position() const;
    float gunAngle() const;
    float hullAngle() const;
    // This frame's reading of the drive and the aim, in screen terms (zero when nobody may).
    Vec2 driveAxes() const { return drive_; }
    Vec2 gunAxes() const { return gun_; }

    void awake() override;
    void update() override;
    void fixedUpdate() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_14_Tank"; }

private:
    const Time& clock() const { return Component::time(); }
    bool inGameOver() const;
    // Red always; blue in a two-player match only.
    bool playerDrives() const;
    bool computerDrives() const;
    void readControls();
    void drive(Rigidbody2D& body, float step);
    void aimAndFire(float step);
    void turnToward(Handle<GameObject>& part, float degrees, float factor);
    Level_14_Ball* MakeShell();
    void PulseGun();
    void stop();

    SideKeys keys_;
    Vec2 drive_, gun_;
};

}  // namespace fo::game
