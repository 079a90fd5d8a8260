/*
 * Drives the ball by velocity instead of placing it, so physics can still report a touch of the
 * keeper. Fly starts a flight, fixedUpdate steers it, and landing, a save or Rest ends it by
 * clearing driven_.
 */
#include "game/levels/12_penalty_kicks/level_12_ball.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics2d/physics2d.hpp"

namespace fo::game {

void Level_12_Ball::Fly(Vec3 to, float duration) {
    from_ = transform().position2D();
    to_ = to.xy();
    // The floor keeps fixedUpdate from dividing by zero.
    duration_ = std::max(duration, 0.01f);
    elapsed_ = 0;
    driven_ = true;
    stopped_ = false;
    setColliderOn(true);
}

void Level_12_Ball::Rest() {
    driven_ = false;
    stopped_ = false;
    if (Rigidbody2D* body = rb.get()) body->setVelocity({});
    setColliderOn(false);
}

void Level_12_Ball::setColliderOn(bool on) {
    if (Collider2D* c = bodyCollider.get()) c->setEnabled(on);
}

void Level_12_Ball::fixedUpdate() {
    Rigidbody2D* body = rb.get();
    if (!body) return;
    if (!driven_) {
        body->setVelocity({});
        return;
    }
    const float dt = time().fixedDeltaTime;
    elapsed_ += dt;
    const float t = std::min(elapsed_ / duration_, 1.0f);
    const Vec2 want = from_ + (to_ - from_) * t;
    // Aiming from the body's real position makes up for earlier drift. With dt 0.02, a 10-unit
    // flight of 0.5 s wants 0.4 units after one step, so velocity 20.
    body->setVelocity((want - body->position()) / dt);
    if (t >= 1) driven_ = false;  // this step lands it; the next one holds it there
}

void Level_12_Ball::onCollisionEnter2D(const Collision2D& c) {
    if (!driven_ || !c.gameObject || c.gameObject->tag != keeperTag) return;
    driven_ = false;
    stopped_ = true;
    if (Rigidbody2D* body = rb.get()) body->setVelocity({});
}

void Level_12_Ball::inspect(Inspector& out) const {
    out.field("driven", driven_).field("stoppedByKeeper", stopped_);
}

}  // namespace fo::game
