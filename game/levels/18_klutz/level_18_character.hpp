// One runner. Its side steers it with its joystick (or the side's keys and pad) sideways and
// up the track, never back down; left alone it stands still at once. A runner moving while
// the robot watches is shot. Reaching the finish line wins (it hops over to the robot's feet),
// so does leaving the view at the top; leaving it at the bottom is a shot. Whoever is shot,
// the other wins. Red's runner also carries the view: the camera follows it up the track.
#pragma once

#include <string>

#include "engine/physics2d/physics2d.hpp"
#include "engine/ui/joystick.hpp"
#include "game/kit/side_keys.hpp"

namespace fo::game {

class Level_18;

class Level_18_Character : public Component, public CollisionListener2D {
public:
    // A commanded speed below this is standing still.
    static constexpr float kStillEpsilon = 1e-4f;
    // Seconds per stride of the running picture.
    static constexpr float kStrideTime = 0.14f;

    enum Picture { kIdle = 0, kRunning = 1, kDead = 2 };

    bool isDead = false;
    bool isWin = false;
    bool isRedTank = true;  // the side: true is red
    Handle<Rigidbody2D> rb;
    Handle<Joystick> joystick;
    float movementSpeed = 5;
    Handle<GameObject> idleCharacter, runCharacter, deadCharacter;
    int characterNumber = kIdle;
    Handle<Level_18> level;

    // --- Scene values, set by the builder ----------------------------------------------------
    Handle<Level_18_Character> otherCharacter;
    Handle<GameObject> strideA, strideB;  // the running picture's two strides
    Vec2 startPosition;
    float finishHopY = 24;
    float hopHeight = 0.5f;
    float hopTime = 0.5f;

    // The velocity a joystick reading asks for: sideways and up at `speed`, never down.
    static Vec2 velocityFor(Vec2 axes, float speed);

    // What this runner's control commands now: its side's joystick or keys, or the
    // computer's walk; still once it has won or died, or once the match is over. The robot
    // watches this, not the body's velocity, so a runner pushed by the other one stays safe.
    Vec2 commandedVelocity();
    bool isMoving() { return commandedVelocity().length() > kStillEpsilon; }
    // The computer's side: its runner is driven by the computer, not by the side's controls.
    bool computerSteers() const;

    void ChangeCharacter(int type);
    void ShootMe();
    void OnWin();
    // Puts the body to this velocity with the matching picture (the computer drives through it).
    void Drive(Vec2 velocity);
    // Back on the start line, standing, neither shot nor won.
    void ResetForMatch();
    Vec2 position() const { return transform().position2D(); }

    void awake() override;
    void update() override;
    void fixedUpdate() override;
    void lateUpdate() override;
    void onTriggerEnter2D(Collider2D& other) override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_18_Character"; }

private:
    bool matchOver() const;
    Vec2 readAxes();
    void stop();
    void Hop();
    void Win();

    SideKeys keys_;
    float strideClock_ = 0;
    float hopProgress_ = 0;
};

}  // namespace fo::game
