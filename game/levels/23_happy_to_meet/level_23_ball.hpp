// The puck. It does not slide under physics: every frame its velocity is set from the
// direction and speed it carries, and the game turns it itself at every paddle and side
// wall (the physics only keeps it out of them). A paddle sends it toward the far end, at a
// speed that grows with the paddle's; a side wall mirrors it. Past either end line it is a
// goal for the other side; then it waits half a second on the centre spot and is served
// toward the side that conceded.
#pragma once

#include <string>

#include "engine/effects/trail_renderer.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "game/feedback/sound_clip.hpp"

namespace fo::game {

class Level_23;

class Level_23_Ball : public Component, public CollisionListener2D {
public:
    static constexpr float kServeWait = 0.5f;

    Handle<Level_23> level;
    float speed = 10;
    float maxSpeed = 20;
    float normalSpeed = 20;  // the speed the ball starts with, once it starts
    Handle<Rigidbody2D> rb;
    Handle<CircleCollider2D> circleCollider;
    Vec2 direction;
    Color hitColor = Colors::white;  // the sparks at a hit
    Handle<TrailRenderer> trailRenderer;
    uint32_t redWall = 0, blueWall = 0;  // layer masks of the two end lines
    float hardSpeedMultiplier = 1.3f;
    float fieldLength = 7.5f;
    float speedMultiplier = 1;
    Handle<GameObject> blueTurnExtremeRight, blueTurnExtremeLeft;
    Handle<GameObject> initTarget;
    bool addInitialVelocity = false;
    float waitTime = kServeWait;
    float currTime = 0;
    bool isReset = true;
    float startSpeed = 10;  // `speed` as the scene sets it: a new match starts from it

    // The first serve of a match, toward red's paddle.
    void StartMovingBall();
    // After a goal: back on the centre spot at rest, the serve toward the side that
    // conceded, and the win test.
    void ResetBall();
    // Back on the centre spot at rest with nothing pending (a new match).
    void PutOnSpot();
    // Whether the game turns the ball for a hit of this paddle at the ball's height `y`.
    bool CanCollide(float y, bool redPaddle) const;
    void HitEffect(bool isBoundary);
    void OffTrigger();

    // The paddle's hit and the side wall's, as their contacts call them.
    void PaddleHit(const GameObject& paddle);
    void WallHit(Vec2 contactPoint, Vec2 normal);

    void update() override;
    void onCollisionEnter2D(const Collision2D& collision) override;
    void onTriggerExit2D(Collider2D& other) override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_23_Ball"; }

private:
    Level_23* controller() const { return level.get(); }
    // The part (the paddle or its ring) belongs to red's paddle.
    bool isRedPaddle(const GameObject& part) const;
    void serveWhenReady();
    void checkGoal();
    void placeOnSpot();
    // Where a ray from `from` along `along` meets the end line of `mask`.
    std::optional<Vec2> endLineHit(Vec2 from, Vec2 along, uint32_t mask) const;
    void showTrail(bool on);
};

}  // namespace fo::game
