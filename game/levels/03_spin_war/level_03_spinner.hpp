// One spinning top. Its side steers it with a joystick (or the side's keys and pad); left
// alone it drifts toward the arena's centre, or, the computer's top, toward red's. When the
// tops meet each is knocked away from the other for a moment, harder if it sat idle and the
// other came steered into it. A top that touches the ring round the arena is out: it stops,
// shrinks away in a second, the other side scores, and a quarter second later it is back in
// the centre.
#pragma once

#include <optional>
#include <string>

#include "engine/effects/trail_renderer.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/ui/joystick.hpp"
#include "game/kit/side_keys.hpp"

namespace fo::game {

class Level_03;

class Level_03_Spinner : public Component, public CollisionListener2D {
public:
    static constexpr float kKnockTime = 0.15f;
    static constexpr float kShrinkTime = 1.0f;
    static constexpr float kRespawnWait = 0.25f;

    // --- Scene values, set by the builder ---------------------------------------------------
    bool isRed = true;
    Handle<Rigidbody2D> rb;
    Handle<Joystick> joystick;
    Handle<Level_03_Spinner> otherSpinner;
    Handle<Level_03> level;
    Handle<TrailRenderer> tr;
    Handle<GameObject> look;  // what shrinks and spins: the physics shape never changes size
    Color sparkColor = Colors::white;
    Vec2 startPosition;
    float spinDegreesPerSecond = 720;

    float movementSpeed = 2.5f;
    float idleMovementSpeed = 1;
    float simpleForce = 300;
    float joystickForce = 600;
    // The values this top starts every match with (the computer's difficulty replaces some).
    float defaultIdleMovementSpeed = 1;
    float defaultSimpleForce = 300;

    bool isCol = false;
    bool isDead = false;
    // The last knock-back this top took, for whoever watches the meeting.
    Vec2 lastKnock;

    // Either axis of this side's controls deflected.
    bool isJoystickControl() const { return axes_.x != 0 || axes_.y != 0; }
    void DeathEffect();
    void ReSpawn();
    void OffCollision();
    // Back at the start of a match: in place, full size, in play, with its default values.
    void ResetForMatch();
    // How far the shrink has gone: 1 in play, 0 gone.
    float lookScale() const;
    Vec2 position() const;
    // The velocity this top is given for a physics step of `step` seconds: none while a
    // knock-back plays out (the physics carries it), zero while out or once the match is over.
    std::optional<Vec2> stepVelocity(float step) const;

    void awake() override;
    void update() override;
    void fixedUpdate() override;
    void onCollisionEnter2D(const Collision2D& collision) override;
    void onTriggerEnter2D(Collider2D& other) override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_03_Spinner"; }

private:
    bool computerSteers() const;
    bool inGameOver() const;
    Vec2 readAxes();
    Vec2 idleVelocity(float step) const;
    void setColliders(bool on);
    void showTrail(bool on);
    void playHitSound();
    void stop();
    void Point();

    SideKeys keys_;
    Vec2 axes_;
    float outFor_ = -1;  // seconds since the top went out; negative while in play
    float spin_ = 0;
};

}  // namespace fo::game
