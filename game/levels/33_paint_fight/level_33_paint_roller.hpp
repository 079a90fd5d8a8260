// One paint roller: driven by its side's joystick (or keys, or pad) in the physics step,
// or, against the computer, the blue one along the direction Level_33_AI sets. Its brush
// paints the floor in its side's colour while the clock sees it moving. It takes the
// power-ups it rolls into: a bigger roller and brush, a faster roller, or a splash of its
// colour, the first two for a few seconds.
#pragma once

#include <functional>
#include <string>

#include "engine/paint/sphere_brush.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/ui/joystick.hpp"
#include "game/kit/side_keys.hpp"
#include "game/levels/33_paint_fight/level_33_power.hpp"

namespace fo::game {

class Level_33;

class Level_33_PaintRoller : public Component, public CollisionListener2D {
public:
    bool isRedBrush = true;
    Handle<Level_33> level;
    Handle<SphereBrush> _paint;
    // The stripe that slides across the roller's face as it rolls, and its twin half a turn
    // behind it.
    Handle<GameObject> _anim, _animTwin;
    Handle<Rigidbody2D> _rb;
    Handle<Joystick> _joystick;
    // The picture, turned toward the driving direction.
    Handle<GameObject> _base;
    Handle<GameObject> speedTrail;
    float maxAnimationSpeed = 1;
    float moveSpeed = 5;
    float rotationSpeed = 5;
    float sizeMultiplier = 1.5f;
    float speedMultiplier = 1.5f;
    float powerDuration = 4;
    float splashDuration = 0.1f;
    bool canMove = false;
    float rotationAngle = 0;
    float currSpeedMultiplier = 1;
    Vec2 _moveDir{0, 0};
    float currSpeed = 5;
    Vec2 rotationVector{0, 0};
    float lerpProgress = 0;
    // The stripe's range across the face, from the back edge to the front.
    float minX = -0.17f, maxX = 0.17f;
    float defaultScale = 1;
    // Where the roller starts and which way its picture faces there.
    Vec2 startPosition{0, 0};
    float startFacing = 0;

    // Back to the start of a match: home, standing, normal size and speed, brush off.
    void ResetRoller();
    // The match starts: the roller may move.
    void StartRolling();
    void Stop();
    void ApplySizePower();
    void ApplySpeedPower();
    void ApplySplashPower(Level_33_Power& power);
    // The end of an effect, told what it was when it was picked: the power-up itself may
    // long be gone.
    void ResetPower(Level_33_PowerType kind, Handle<PaintDecal> splash, Handle<Level_33_Power> splashPower);
    // Calls `callback` once after `delay` seconds of game time (a tween interval, so it
    // stops with a restart and holds through an advertising pause).
    void InvokeAfterDelay(float delay, std::function<void()> callback);

    bool controlledByComputer() const;
    bool moving() const;
    Vec2 position() const;
    PaintChannel channel() const { return isRedBrush ? PaintChannel::Red : PaintChannel::Blue; }
    Color paintColor() const;
    // The brush's scale now, as a multiple of its scale at the start.
    float brushScale() const;

    void awake() override;
    void fixedUpdate() override;
    void update() override;
    void onCollisionEnter2D(const Collision2D& collision) override;
    void onTriggerEnter2D(Collider2D& other) override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_33_PaintRoller"; }

private:
    Level_33* game() const;
    void animateStripes(float speed);
    void fitCollider();
    void growTo(float scale);
    SideKeys keys_;
    Vec2 keyDir_{0, 0};
    float builtScale_ = 1;
};

}  // namespace fo::game
