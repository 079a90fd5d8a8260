// The ball. It does not fly under physics: every frame its velocity is `speed` times
// `direction`. A bat's touch sends it at the far end: the direction from the bat's centre,
// turned toward that end, the speed from how fast the bat moved, and a bounce on the table
// 65 % of the way there, where it plays its click and sparks once per flight. Its picture
// grows toward the bats and shrinks toward the bounce, to show how high it flies.
#pragma once

#include <string>

#include "engine/effects/particle_settings.hpp"
#include "engine/effects/trail_renderer.hpp"
#include "engine/physics2d/collision_listener2d.hpp"
#include "engine/physics2d/physics2d.hpp"

namespace fo::game {

class Level_02;

class Level_02_Ball : public Component, public CollisionListener2D {
public:
    // The ball stays a trigger this long after a hit, so it leaves the bat cleanly.
    static constexpr float kTriggerSeconds = 0.15f;

    // --- Scene values ------------------------------------------------------------------------
    Handle<Level_02> level;
    float speed = 10;
    float maxSpeed = 20;
    float normalSpeed = 20;  // replaced by `speed` at start
    Handle<Rigidbody2D> rb;
    Handle<CircleCollider2D> ballCollider;
    Handle<GameObject> ballSprite;
    Handle<TrailRenderer> trailRenderer;
    ParticleSettings hitParticles;
    uint32_t redWall = 0, blueWall = 0;  // the layers of the lower and upper end lines
    // The end lines' y, for a path the rays do not find.
    float redLineY = -13, blueLineY = 13;
    Vec2 redTurnExtremeRight, redTurnExtremeLeft, blueTurnExtremeRight, blueTurnExtremeLeft;
    // Where the ball waits for each side's serve.
    Vec2 redServe{0, -4}, blueServe{0, 4};

    // --- A flight ----------------------------------------------------------------------------
    Vec2 direction;
    Vec3 midPoint;
    bool isHit = true;  // the bounce of this flight has been played (none is due yet)
    float maxDis = 0;
    bool isReset = true;
    int bounces = 0;  // bounces played, for the look and the tests

    // A bat at `batCentre`, moving at `batSpeed`, touched the ball.
    void HitBy(Vec2 batCentre, float batSpeed);
    // After a point: waits at the end the ball left (y < 0: red's) for a bat to touch it.
    void ResetBall();
    // Waits at red's (or blue's) serving spot with nothing of the last flight left.
    void ServeFrom(bool red);
    void OffTrigger();

    Vec2 position() const { return transform().position2D(); }
    float currentScale() const;

    void start() override;
    void update() override;
    void onCollisionEnter2D(const Collision2D& c) override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_02_Ball"; }

private:
    // Where a path from the ball along `along` meets the end line in `mask`, if a ray finds it.
    bool castToEnd(Vec2 along, uint32_t mask, Vec2& at) const;
    void aimAtEnd(bool lowerHalf);
    void playBounce();
    void setVelocity(Vec2 v);
    void setScale(float s);
};

}  // namespace fo::game
