/*
 * Moves one object ball from rolling to potted. While it rolls, update stops it once slow and
 * feeds the rest watch that atRest reads; touching a pocket starts the drop, whose last tween
 * calls OnPot to report to the level and remove the ball. isPot is set first and shuts off the
 * rolling logic.
 */
#include "game/levels/10_pool_ball/level_10_ball.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/tween/tweens.hpp"
#include "game/levels/10_pool_ball/level_10.hpp"

namespace fo::game {

void stopIfSlow(Rigidbody2D& body, float stopSpeed) {
    if (!body.isDynamic() || !body.isAwake()) return;
    // Compares squares to avoid a root: speed 0.5 gives 0.25 against 1 and stops, while exactly 1
    // rolls on.
    if (body.velocity().sqrLength() >= stopSpeed * stopSpeed) return;
    // Box2D wakes a body only for a non-zero velocity, so zeroing leaves sleep to come.
    body.setVelocity({});
    body.setAngularVelocity(0);
}

Level_10* Level_10_Ball::controller() const { return level.get(); }

bool Level_10_Ball::atRest() const {
    Rigidbody2D* b = rb.get();
    // A ball without a body counts as resting, so it cannot hold up the end of a shot.
    return !isPot && (!b || !b->isAwake() || still_.stayedPut());
}

void Level_10_Ball::start() {
    if (!rb) rb = Handle<Rigidbody2D>(gameObject().getComponent<Rigidbody2D>());
    if (!level) level = Handle<Level_10>(gameObject().getComponentInParent<Level_10>());
    if (!level) log().debug("Level_10_Ball: no Level_10 above " + gameObject().path());
}

void Level_10_Ball::update() {
    if (isPot) return;
    if (Rigidbody2D* b = rb.get()) stopIfSlow(*b, kStopSpeed);
    still_.observe(transform().position2D(), time().deltaTime);
}

void Level_10_Ball::onTriggerEnter2D(Collider2D& other) {
    // The isPot test keeps a second pocket contact from starting another drop.
    if (isPot || other.gameObject().tag != "Hole") return;
    dropInto(other.gameObject());
}

void Level_10_Ball::dropInto(const GameObject& hole) {
    isPot = true;
    if (Rigidbody2D* b = rb.get()) {
        b->setVelocity({});
        b->setAngularVelocity(0);
        // Contacts no longer push a kinematic body, so the tweens alone move the ball.
        b->setBodyType(BodyType2D::Kinematic);
    }
    if (auto* c = gameObject().getComponent<Collider2D>()) c->setEnabled(false);
    Level_10* g = controller();
    if (g) {
        // Paired with PotEnded in OnPot; the level ends no shot in between.
        g->PotStarted();
        g->PlayPot();
    }
    GameObject& self = gameObject();
    tween::moveXY(self, hole.transform().position2D(), kPotSlideSeconds).setEase(Ease::Linear);
    // The shrink runs from 0.25 to 0.75 seconds, outlasting the slide that ends at 0.5, so OnPot
    // finds the ball already at the pocket's centre.
    tween::scaleTo(self, kPotScale, kPotShrinkSeconds)
        .setDelay(kPotShrinkDelay)
        .setEase(Ease::Linear)
        .onComplete([this] { OnPot(); });
}

void Level_10_Ball::OnPot() {
    if (Level_10* g = controller()) {
        g->PotEnded();
        g->ScorePot(*this);
    }
    scene().destroy(gameObject(), kRemoveDelay);
}

void Level_10_Ball::onCollisionEnter2D(const Collision2D& collision) {
    // The lock is per ball: further contacts within kHitLockSeconds stay silent, so a cluster does
    // not rattle.
    if (isHit) return;
    isHit = true;
    if (Level_10* g = controller()) g->PlayHit(collision.relativeVelocity.length());
    invoke("HitOff", kHitLockSeconds, [this] { HitOff(); });
}

void Level_10_Ball::inspect(Inspector& out) const {
    out.field("isRed", isRed).field("isBlack", isBlack).field("isPot", isPot);
    if (Rigidbody2D* b = rb.get()) out.field("speed", b->velocity().length()).field("awake", b->isAwake());
}

}  // namespace fo::game
