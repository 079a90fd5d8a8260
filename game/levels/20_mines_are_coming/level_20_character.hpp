// A runner on the minefield. Its side steers it with its joystick, or with its keys or pad
// (W A S D and pad 0 for red, the arrows and pad 1 for blue; up is up the screen for both):
// it speeds up toward moveSpeed and its picture turns toward where it runs. A finger's press
// anywhere on the screen first holds every runner back for that step, and a stick reading
// counts once a finger has moved. Against the computer blue's runner is the computer's.
//
// At the death test it asks the physics what its circle overlaps: any enabled plain box that
// is not a "Boundary" wall is an armed tile, and it dies: its picture pulses and is hidden.
#pragma once

#include <string>

#include "engine/physics2d/physics2d.hpp"
#include "engine/ui/joystick.hpp"
#include "game/kit/side_keys.hpp"

namespace fo::game {

class Level_20;

class Level_20_Character : public Component {
public:
    static constexpr float kDeathGrowth = 0.15f, kDeathPulse = 0.3f;
    static constexpr int kDeathLoops = 4;

    // --- Scene values, set by the builder ---------------------------------------------------
    Handle<Level_20> level;
    float moveSpeed = 5;
    float rotationSpeed = 5;
    float speedMultiplier = 5;
    Handle<GameObject> _base;  // the picture
    bool isRedBomber = true;
    Handle<Rigidbody2D> _rb;
    Handle<CircleCollider2D> _collider;
    Handle<Joystick> _joystick;
    Vec2 startPosition;

    Vec2 _moveDir;
    float rotationAngle = 0;
    bool _isDead = false;
    bool canMove = false;
    bool canTakeInput = false;
    float currSpeed = 0;

    void CanMove(bool value);
    void CheckOverlapColliders();
    bool IsOverlapping();
    // Back in view after a death: no pulse left, the picture shown at its own size.
    void ShowAgain();
    Vec2 position() const;
    // The death pulse is running or has hidden the picture.
    bool pictureShown() const;

    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_20_Character"; }

private:
    bool steeredByComputer() const;
    void stop();
    void turnPicture(float fraction);

    SideKeys keys_;
    Vec2 keyDir_;
};

}  // namespace fo::game
