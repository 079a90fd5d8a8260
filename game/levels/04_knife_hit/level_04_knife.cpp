#include "game/levels/04_knife_hit/level_04_knife.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/graphics/camera_component.hpp"
#include "game/levels/04_knife_hit/knife_rules.hpp"
#include "game/levels/04_knife_hit/level_04.hpp"

namespace fo::game {

void Level_04_Knife::awake() {
    if (!rb) rb = Handle<Rigidbody2D>(gameObject().getComponent<Rigidbody2D>());
    if (!knifeCollider) knifeCollider = Handle<BoxCollider2D>(gameObject().getComponent<BoxCollider2D>());
    // A waiting knife takes part in nothing: a knife flying past, or the other side's
    // bouncing back, goes through it.
    if (!thrown_)
        if (Rigidbody2D* b = rb.get()) b->setSimulated(false);
}

void Level_04_Knife::Throw() {
    if (!isActive || thrown_) return;
    thrown_ = true;
    Rigidbody2D* b = rb.get();
    if (!b) {
        lose();
        return;
    }
    b->setSimulated(true);
    b->setGravityScale(1);
    b->addForce(throwForce, ForceMode2D::Impulse);
    invoke("Lost", knife::kLostAfter, [this] {
        if (isActive) lose();
    });
}

void Level_04_Knife::Retire() {
    isActive = false;
    cancelInvoke();
    if (BoxCollider2D* c = knifeCollider.get()) c->setEnabled(false);
    if (Rigidbody2D* b = rb.get()) {
        b->setVelocity({0, 0});
        b->setAngularVelocity(0);
        b->setBodyType(BodyType2D::Kinematic);
    }
}

void Level_04_Knife::update() {
    if (inFlight() && outOfView()) lose();
}

bool Level_04_Knife::outOfView() const {
    const Camera* cam = Camera::main(scene());
    if (!cam) return false;
    const float halfH = cam->orthographicSize + 1;
    const float halfW = cam->halfWidth() + 1;
    const Vec2 p = transform().position2D() - cam->transform().position2D();
    return std::fabs(p.x) > halfW || std::fabs(p.y) > halfH;
}

void Level_04_Knife::onCollisionEnter2D(const Collision2D& c) {
    // Only the first contact of a thrown knife counts; a waiting knife touches nothing.
    if (!thrown_ || !isActive) return;
    isActive = false;
    cancelInvoke("Lost");
    Level_04* l = level.get();
    if (!l || !l->playing()) return;  // the match is decided: nothing more scores
    GameObject* other = c.gameObject;
    if (other && other->tag == "Log") stickInto(c);
    else if (other && other->tag == "Knife") bounceOff(c);
    else lose();
}

void Level_04_Knife::stickInto(const Collision2D& c) {
    stuck_ = true;
    GameObject& log = *c.gameObject;
    const Vec2 centre = log.transform().position2D();
    const Vec2 at = transform().position2D();
    const Vec2 touch = c.pointCount > 0 ? c.points[0].point : at;
    Vec2 out = at - centre;
    const float len = out.length();
    out = len > 1e-4f ? out * (1.0f / len) : Vec2{0, isRed ? -1.0f : 1.0f};
    // A round log says how far its face is; any other shape is measured at the touch.
    const auto* round = dynamic_cast<const CircleCollider2D*>(c.collider);
    const float radius = round ? round->radius() * log.transform().lossyScale().x : Vec2::distance(centre, touch);
    const float half = knifeCollider ? knifeCollider.get()->size().y / 2 : 0.5f;
    if (Rigidbody2D* b = rb.get()) {
        b->setVelocity({0, 0});
        b->setAngularVelocity(0);
        b->setGravityScale(0);
        b->setBodyType(BodyType2D::Kinematic);
    }
    gameObject().setParent(&log, true);
    // Point first into the log, straight at its middle, however the knife came in.
    transform().setPosition(centre + out * (radius + half - embed));
    transform().setRotationZ(std::atan2(-out.y, -out.x) * kRad2Deg - 90);
    if (BoxCollider2D* box = knifeCollider.get()) {
        box->setSize(size);
        box->setOffset(offset);
    }
    if (Level_04* l = level.get()) l->KnifeStuck(*this);
}

void Level_04_Knife::bounceOff(const Collision2D& c) {
    // A knife met in flight clashes too, now: once this one's collider is off, the world
    // has no contact left to tell it about.
    Level_04_Knife* other = c.gameObject ? c.gameObject->getComponent<Level_04_Knife>() : nullptr;
    Clash();
    if (other && other != this && other->inFlight()) other->Clash();
}

void Level_04_Knife::Clash() {
    isActive = false;
    cancelInvoke("Lost");
    fallAway(rb ? rb.get()->velocity().x : 0);
    if (Level_04* l = level.get()) l->KnifeLost(*this, true);
}

void Level_04_Knife::lose() {
    isActive = false;
    cancelInvoke("Lost");
    fallAway(rb ? rb.get()->velocity().x : 0);
    if (Level_04* l = level.get()) l->KnifeLost(*this, false);
}

void Level_04_Knife::fallAway(float vx) {
    if (BoxCollider2D* box = knifeCollider.get()) box->setEnabled(false);
    if (Rigidbody2D* b = rb.get()) {
        b->setVelocity({vx, isRed ? -knife::kBounceSpeed : knife::kBounceSpeed});
        // Back towards its own end, tumbling.
        b->setGravityScale(isRed ? 1.0f : -1.0f);
        b->setFreezeRotation(false);
        b->setAngularVelocity(isRed ? 540.0f : -540.0f);
    }
    scene().destroy(gameObject(), knife::kRemoveAfter);
}

void Level_04_Knife::inspect(Inspector& out) const {
    out.field("isRed", isRed).field("isActive", isActive).field("thrown", thrown_).field("stuck", stuck_);
}

}  // namespace fo::game
