/*
 * Moves the ball by writing direction times speed to its body, and turns contacts and missed balls
 * into new headings, points and serves. Contacts go to HitRacket or Bounce by tag; update watches
 * the scoring lines and, when a point counts, ResetBall stops the ball at a serve spot and
 * schedules ServiceShoot. A zero direction marks the pause before a serve, which Level_30 and
 * Draw_Line also test. Once the match is over, the velocity written is zero.
 */
#include "game/levels/30_tennis/level_30_ball.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "game/levels/30_tennis/level_30.hpp"
#include "game/levels/30_tennis/level_30_player.hpp"
#include "game/levels/30_tennis/tennis_rules.hpp"

namespace fo::game {

using namespace tennis;

void Level_30_Ball::awake() {
    // A serve is at the speed the ball was given; without it the first serve would stand still.
    start_speed = speed;
}

bool Level_30_Ball::over() const {
    const Level_30* l = level.get();
    return !l || l->currentState == GameState::GameOver;
}

// The direction is not normalized: its x of -1 or +1 keeps the speed along the court steady, and
// the slope adds to it. At speed 7 and slope 0.5 the velocity is (7, 3.5).
void Level_30_Ball::applyVelocity() {
    Rigidbody2D* body = rb.get();
    if (!body) return;
    body->setVelocity(over() ? Vec2{} : direction * speed);
}

void Level_30_Ball::fixedUpdate() { applyVelocity(); }

void Level_30_Ball::update() {
    applyVelocity();
    if (over()) return;
    const float x = transform().position2D().x;
    if (x < -kScoreLine || x > kScoreLine) {
        Level_30* l = level.get();
        // Beyond the positive line blue has missed, so red scores. The ball is reset only when the
        // point was counted. The level needs no null check here, as over() is true without one.
        if (l->AddPoint(x > kScoreLine)) ResetBall();
    }
}

void Level_30_Ball::lateUpdate() {
    GameObject* shadow = ballShadow.get();
    if (!shadow) return;
    Vec3 p = shadow->transform().position();
    p.x = transform().position2D().x;
    shadow->transform().setPosition(p);
}

void Level_30_Ball::onCollisionEnter2D(const Collision2D& collision) {
    if (!collision.gameObject || !collision.collider) return;
    const std::string& tag = collision.gameObject->tag;
    if (tag == "Paddle") HitRacket(*collision.collider);
    else if (tag == "Collider") Bounce(collision.normal);
}

void Level_30_Ball::onCollisionStay2D(const Collision2D& collision) {
    if (!collision.gameObject || collision.gameObject->tag != "Collider") return;
    // Opposite signs mean the ball still heads into the surface: slope -0.3 against a floor normal
    // of +1 gives -0.3, so it bounces. The product is then positive, and lasting contact does not
    // bounce it again.
    if (direction.y * collision.normal.y < 0) Bounce(collision.normal);
}

void Level_30_Ball::ResetBall() {
    showTrail(false);
    if (TrailRenderer* t = simpleTrail.get()) t->time = 0;
    direction = {};
    isFire = false;
    // Read before the ball is moved, since the side it left by picks the server; exactly 0 goes to
    // red's spot.
    const float x = transform().position2D().x;
    // After a point, the side that scored serves: blue when the ball got past red.
    const Handle<GameObject>& spot = x < 0 ? blueSidePoint : redSidePoint;
    if (GameObject* s = spot.get()) {
        const Vec2 at = s->transform().position2D();
        transform().setPosition(Vec3{at, transform().position().z});
    }
    applyVelocity();
    ScheduleServe();
    if (Level_30* l = level.get()) {
        l->CheckWinCondition();
        l->PlayClip(l->whisleClip);
    }
}

void Level_30_Ball::ScheduleServe() { invoke("ServiceShoot", kServeDelay, [this] { ServiceShoot(); }); }

void Level_30_Ball::ServiceShoot() {
    if (over()) return;
    Level_30* l = level.get();
    speed = start_speed;
    const bool fromBlue = transform().position2D().x > 0;
    direction = {fromBlue ? -1.0f : 1.0f, random().range(kServeSlopeLow, kServeSlopeHigh)};
    isFire = false;
    if (Level_30_Player* p = (fromBlue ? l->bluePlayer : l->redPlayer).get()) p->ShootEffect();
    showTrail(false);
    if (TrailRenderer* t = simpleTrail.get()) t->time = kServeTrailTime;
    applyVelocity();
}

void Level_30_Ball::HitRacket(const Collider2D& paddle) {
    if (over()) return;
    Level_30* l = level.get();
    const GameObject& racket = paddle.gameObject();
    Vec2 sweetSpot = racket.transform().position2D();
    if (racket.childCount() > 0) {
        sweetSpot = racket.child(0)->transform().position2D();
    } else {
        log().debug("Level_30_Ball: the racket '" + racket.name + "' has no sweet spot; its own position is used");
    }
    const Vec2 here = transform().position2D();
    // Only the height of this unit vector becomes the slope: a ball 0.4 in front of the sweet spot
    // and 0.3 above it gives 0.6 before clamping.
    const Vec2 v = (here - sweetSpot).normalized();  // zero, never NaN, when they coincide
    const bool blueSide = here.x > 0;
    direction = {blueSide ? -1.0f : 1.0f, std::clamp(v.y, kMaxSlopeDown, kMaxSlopeUp)};
    ++hits;
    if (Level_30_Player* p = (blueSide ? l->bluePlayer : l->redPlayer).get()) p->ShootEffect();
    isFire = Vec2::distance(here, sweetSpot) <= kFireRadius;
    // Worked out from start_speed, not the current speed, so fire hits in a row do not compound.
    speed = isFire ? start_speed * kFireSpeedUp : start_speed;
    showTrail(isFire);
    if (TrailRenderer* t = simpleTrail.get()) t->time = isFire ? 0 : kServeTrailTime;
    if (isFire) l->PlayClip(l->fireBallClip);
    applyVelocity();
}

void Level_30_Ball::Bounce(Vec2 normal) {
    if (over()) return;
    // Away from the surface, whichever way the slope pointed: a ball already leaving it (a
    // racket's return in the same step) keeps going.
    if (normal.y > 0) direction.y = std::fabs(direction.y);
    else if (normal.y < 0) direction.y = -std::fabs(direction.y);
    ++bounces;
    if (Level_30* l = level.get()) l->PlayClip(l->floorHitClip);
    applyVelocity();
}

void Level_30_Ball::showTrail(bool fire) {
    if (TrailRenderer* f = fireTrail.get()) f->gameObject().setActive(fire);
}

void Level_30_Ball::PutOnStart() {
    // A serve still pending would otherwise launch the ball from its start position.
    cancelInvoke();
    direction = {};
    speed = start_speed;
    isFire = false;
    hits = bounces = 0;
    transform().setPosition(Vec3{startPosition, transform().position().z});
    showTrail(false);
    if (TrailRenderer* t = simpleTrail.get()) t->time = 0;
    applyVelocity();
}

void Level_30_Ball::inspect(Inspector& out) const {
    out.field("direction", direction)
        .field("speed", speed)
        .field("start_speed", start_speed)
        .field("isFire", isFire)
        .field("hits", hits)
        .field("bounces", bounces)
        .field("position", transform().position2D());
}

}  // namespace fo::game
