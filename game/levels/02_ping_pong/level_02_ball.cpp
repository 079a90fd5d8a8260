/*
 * Moves the ball through one flight after another. A bat's contact reaches HitBy, which sets speed
 * and direction; aimAtEnd then finds the crossing on the far line, passes it to the computer's bat
 * and places the bounce. From there update drives the velocity, plays the bounce when due and
 * watches for an exit, which scores and parks the ball through ServeFrom. isReset marks a parked
 * ball, isHit a flight with no bounce left to play.
 */
#include "game/levels/02_ping_pong/level_02_ball.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/effects/particle_system.hpp"
#include "game/feedback/speed_tracker.hpp"
#include "game/levels/02_ping_pong/level_02.hpp"
#include "game/levels/02_ping_pong/level_02_ai.hpp"

namespace fo::game {

using namespace table;

void Level_02_Ball::start() {
    // Keeps the scene's speed as the base for later hits, since HitBy overwrites speed.
    normalSpeed = speed;
    if (TrailRenderer* t = trailRenderer.get()) t->emitting = false;
}

void Level_02_Ball::update() {
    Level_02* l = level.get();
    if (l && l->gameOver()) {
        setVelocity({});
        return;
    }
    Vec2 at = position();
    // A flight left without a direction would hang in place, so the ball is pushed away from the
    // bat of the half it is in.
    if (direction == Vec2{} && !isReset && l) {
        GameObject* bat = (at.y > 0 ? l->bluePaddle : l->redPaddle).get();
        if (bat) direction = normalizedOrZero(at - bat->transform().position2D());
    }
    setVelocity(direction * speed);

    // The point is counted before ResetBall, which ends in the win check. The return matters too:
    // midPoint is now the serving spot, not a bounce.
    if (Scorer s = exitScorer(at); s != Scorer::None) {
        if (l) l->ScorePoint(s);
        ResetBall();
        return;
    }
    if (isReset) return;
    Vec2 bounce = midPoint.xy();
    if (!isHit && bounceDue(at, bounce, direction)) playBounce();
    setScale(heightScale(Vec2::distance(at, bounce), maxDis));
}

void Level_02_Ball::onCollisionEnter2D(const Collision2D& c) {
    if (!c.gameObject || c.gameObject->tag != "Paddle") return;
    Level_02* l = level.get();
    if (l && l->gameOver()) return;
    const auto* tracker = c.gameObject->getComponent<SpeedTracker>();
    HitBy(c.gameObject->transform().position2D(), tracker ? tracker->GetSpeed() : 0);
}

void Level_02_Ball::HitBy(Vec2 batCentre, float batSpeed) {
    Level_02* l = level.get();
    isReset = false;
    // As a trigger the ball passes through the bat instead of being knocked by it; OffTrigger
    // makes it solid again.
    if (CircleCollider2D* c = ballCollider.get()) c->setTrigger(true);
    invoke("OffTrigger", kTriggerSeconds, [this] { OffTrigger(); });
    if (l) l->PlayHitClip();
    if (TrailRenderer* t = trailRenderer.get()) t->emitting = true;

    Vec2 at = position();
    // Worked out from normalSpeed, not from the current speed, so fast hits do not build on each
    // other.
    speed = hitSpeed(normalSpeed, maxSpeed, batSpeed);
    direction = normalizedOrZero(at - batCentre);
    aimAtEnd(at.y < 0);
    setVelocity(direction * speed);
}

void Level_02_Ball::aimAtEnd(bool lowerHalf) {
    Vec2 at = position();
    direction = aimAtFarEnd(direction, lowerHalf);
    uint32_t farWall = lowerHalf ? blueWall : redWall;
    Vec2 end;
    if (!castToEnd(direction, farWall, end)) {
        // Nothing ahead: aim at the far corner on the side the ball was going, then turn
        // that toward the end again, or a ball level with the corner would never get there.
        Vec2 right = lowerHalf ? redTurnExtremeRight : blueTurnExtremeRight;
        Vec2 left = lowerHalf ? redTurnExtremeLeft : blueTurnExtremeLeft;
        direction = aimAtFarEnd(normalizedOrZero((direction.x > 0 ? right : left) - at), lowerHalf);
        // When the second ray finds nothing either, the crossing is computed from the line's fixed
        // y.
        if (!castToEnd(direction, farWall, end)) end = crossingAt(at, direction, lowerHalf ? blueLineY : redLineY);
    }
    if (lowerHalf)
        if (Level_02* l = level.get())
            if (Level_02_AI* ai = l->aiController.get()) {
                // Stored before MakeMove, whose delayed pick reads it.
                ai->hitPoint = Vec3{end, 0};
                if (l->blueIsComputer()) ai->MakeMove();
            }
    // With the bounce 65 % of the way, a hit at y -10 that crosses at y 13 bounces at -10 + 23 *
    // 0.65 = 4.95.
    midPoint = Vec3{at + (end - at) * kBounceShare, transform().position().z * (1 - kBounceShare)};
    // Arms the bounce. This has to come before the short-flight check below, because playBounce
    // sets it back to true.
    isHit = false;
    maxDis = Vec2::distance(at, midPoint.xy());
    setScale(1);
    // A flight with no length to show bounces where it starts.
    if (maxDis < kShortestFlight) playBounce();
}

bool Level_02_Ball::castToEnd(Vec2 along, uint32_t mask, Vec2& at) const {
    auto* physics = runtime().findSystem<PhysicsWorld2D>();
    // A wall layer left at 0 counts as not found, and `at` stays untouched, so the caller falls
    // back to its own aim.
    if (!physics || mask == 0) return false;
    QueryFilter2D filter;
    filter.layerMask = mask;
    filter.includeTriggers = true;
    RaycastHit2D hit = physics->raycast(position(), along, kUnlimitedRayDistance, filter);
    if (!hit) return false;
    at = hit.point;
    return true;
}

void Level_02_Ball::playBounce() {
    isHit = true;
    ++bounces;
    ParticleSystem::spawnBurst(scene(), position(), hitParticles);
    if (Level_02* l = level.get()) l->PlayHitClip();
}

void Level_02_Ball::OffTrigger() {
    if (CircleCollider2D* c = ballCollider.get()) c->setTrigger(false);
}

void Level_02_Ball::ResetBall() {
    // Read before ServeFrom moves the ball, as it tells which end the ball left.
    bool lowerEnd = position().y < 0;
    ServeFrom(lowerEnd);
    Level_02* l = level.get();
    if (!lowerEnd && l && l->blueIsComputer())
        if (Level_02_AI* ai = l->aiController.get()) ai->MakeMoveFirstHit();
    if (l) l->CheckWinCondition();
}

void Level_02_Ball::ServeFrom(bool red) {
    isReset = true;
    isHit = true;
    direction = {};
    maxDis = 0;
    // A timer left from the last hit could otherwise end the next flight's trigger time early;
    // calling OffTrigger now makes the ball solid for the serving bat.
    cancelInvoke("OffTrigger");
    OffTrigger();
    if (TrailRenderer* t = trailRenderer.get()) {
        // Stopped and cleared before the move, so the jump to the serving spot draws no streak.
        t->emitting = false;
        t->clear();
    }
    Vec2 spot = red ? redServe : blueServe;
    midPoint = Vec3{spot, 0};
    transform().setPosition(spot);
    setVelocity({});
    setScale(1);
}

void Level_02_Ball::setVelocity(Vec2 v) {
    if (Rigidbody2D* body = rb.get()) body->setVelocity(v);
}

void Level_02_Ball::setScale(float s) {
    if (GameObject* g = ballSprite.get()) g->transform().localScale = {s, s, s};
}

float Level_02_Ball::currentScale() const {
    GameObject* g = ballSprite.get();
    return g ? g->transform().localScale.x : 1;
}

void Level_02_Ball::inspect(Inspector& out) const {
    out.field("speed", speed)
        .field("direction", direction)
        .field("midPoint", midPoint)
        .field("isHit", isHit)
        .field("isReset", isReset)
        .field("maxDis", maxDis)
        .field("bounces", bounces);
}

}  // namespace fo::game
