// A lane's ball. A swipe on the screen throws it: a finger that comes down starts the
// swipe, and its lift throws the ball with an impulse whose sideways part follows the
// swipe's (the "curve") and whose size follows its length. Once thrown the ball keeps its
// speed along the lane every frame, its picture spinning, and a wall ("Wall") stops its
// drift; four seconds on the lane's fallen pins are counted.
//
// A swipe is taken only while the input gate is open, the match is on, no change of turn
// runs and the ball has not been thrown yet; the computer's ball takes no swipes at all.
// The lane speed and the wall rule run whenever the ball is thrown and its lane is shown.
#pragma once

#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/physics3d/collision_listener3d.hpp"
#include "engine/physics3d/rigidbody3d.hpp"

namespace fo::game {

class Level_32_Controller;

class Level_32_BallPlayer : public Component, public CollisionListener3D {
public:
    // Screen pixels: shorter swipes are dropped, longer ones throw at full power.
    static constexpr float kMinSwipe = 50;
    static constexpr float kFullSwipe = 500;
    static constexpr float kMinPower = 0.3f;
    static constexpr float kScoreDelay = 4.0f;

    Handle<Level_32_Controller> myController;
    Vec2 startTouchPosition, endTouchPosition;
    bool isSwiping = false;
    float maxForce = 10;
    float curveFactor = 2;
    float forwardSpeed = 5;
    float rotationSpeed = 200;  // the picture's spin, degrees per second
    Handle<Rigidbody3D> ballRigidbody;
    bool hasThrown = false;
    bool isAi = false;
    Vec3 startPos;
    Quat startRot;
    Vec3 startScale{1, 1, 1};

    // The impulse a swipe of `d` screen pixels gives a ball bowling up its lane (red's,
    // towards +z) or down it (blue's); none for a swipe too short.
    static std::optional<Vec3> SwipeImpulse(Vec2 d, bool red, float maxForce, float curveFactor);

    // A finger on the screen, as the swipe area passes it on.
    void TouchBegan(Vec2 screen);
    void TouchMoved(Vec2 screen);
    void TouchEnded(Vec2 screen);
    void TouchCancelled() { isSwiping = false; }
    // Where the finger of the swipe under way is now.
    Vec2 currentTouchPosition() const { return currentTouch_; }
    // Whether a swipe may begin now.
    bool takesSwipes() const;

    // Throws by the swipe from startTouchPosition to endTouchPosition; false when nothing
    // was thrown (too short, or the ball is already on its way).
    bool ThrowBall();
    void ThrowBallByAI(Vec3 finalForce);
    void CheckScore();
    void SaveState();
    // Back at the start, still, not thrown, no swipe under way.
    void ResetMe();
    bool isRed() const;

    void update() override;
    void onCollisionEnter3D(const Collision3D& c) override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_32_BallPlayer"; }

private:
    void thrown();
    GameObject* picture() const;
    Vec2 currentTouch_;
};

}  // namespace fo::game
