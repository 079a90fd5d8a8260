// The ball. It flies at `speed` along `direction` (x is always -1 or +1 in play, y the
// slope), set on its body every physics step, so it neither speeds up nor slows down. The
// floor and ceiling turn its slope away from them; a racket sends it back with a slope from
// where it met the sweet spot, as a fire ball when it met it squarely. Past the scoring line
// it is a point for the side it got away from, and it is put at the scorer's serve spot.
#pragma once

#include <string>

#include "engine/effects/trail_renderer.hpp"
#include "engine/physics2d/physics2d.hpp"

namespace fo::game {

class Level_30;

class Level_30_Ball : public Component, public CollisionListener2D {
public:
    Handle<Level_30> level;
    Handle<TrailRenderer> simpleTrail, fireTrail;  // exactly one shows in flight
    Handle<GameObject> ballShadow;                 // follows the ball's x along the floor
    Handle<GameObject> redSidePoint, blueSidePoint;  // where each side serves from
    Handle<Rigidbody2D> rb;
    Vec2 direction;
    float speed = 5;
    // The speed of a serve and of an ordinary return; the object's speed when it wakes.
    float start_speed = 0;
    // Where the ball waits before the first serve of a match.
    Vec2 startPosition;
    bool isFire = false;
    int hits = 0, bounces = 0;

    void awake() override;
    void fixedUpdate() override;
    void update() override;
    void lateUpdate() override;
    void onCollisionEnter2D(const Collision2D& collision) override;
    // A racket's return into the floor it already touches begins no new contact: the ball
    // turns off the surface all the same, rather than slide along it.
    void onCollisionStay2D(const Collision2D& collision) override;

    // Trails hidden, the ball still at its serve spot; the serve follows a moment later.
    void ResetBall();
    void ServiceShoot();
    void ScheduleServe();
    // A racket's collider met: the ball goes back the other way.
    void HitRacket(const Collider2D& paddle);
    // The floor or the ceiling met, `normal` pointing from it into the ball.
    void Bounce(Vec2 normal);
    void PutOnStart();

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_30_Ball"; }

private:
    void showTrail(bool fire);
    void applyVelocity();
    bool over() const;
};

}  // namespace fo::game
