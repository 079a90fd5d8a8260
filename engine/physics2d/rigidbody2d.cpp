/*
 * Gives a component its Box2D body and keeps that body and the object's transform in step.
 * Settings live in members and also go to the body when there is one; ensureBody reads them when
 * it creates the body, and removeBody saves the velocity for the next one. The work around a step
 * relies on an order: syncFromTransform takes in a pose the game wrote, beforeStep turns move
 * targets into velocities, and afterStep restores the velocity and writes the pose back. The last
 * written transform pose and the last seen body pose are what tell a game's teleport from the
 * body's own motion.
 */
#include "engine/physics2d/rigidbody2d.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/runtime.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/internal/box2d_access.hpp"
#include "engine/physics2d/internal/physics_units.hpp"
#include "engine/physics2d/joint2d.hpp"
#include "engine/physics2d/physics_world2d.hpp"

namespace fo {

using phys::fromB2;
using phys::toB2;

namespace {

b2BodyType b2TypeOf(BodyType2D t) {
    switch (t) {
        case BodyType2D::Dynamic: return b2_dynamicBody;
        case BodyType2D::Kinematic: return b2_kinematicBody;
        case BodyType2D::Static: return b2_staticBody;
    }
    // Reached only by a value outside the enum, which is treated as dynamic.
    return b2_dynamicBody;
}

void requireFinite(const char* what, float v) {
    if (!std::isfinite(v)) throw std::invalid_argument(std::string("Rigidbody2D ") + what + " must be finite");
}

void requireNonNegative(const char* what, float v) {
    // Written as !(v >= 0) so that NaN, which fails every comparison, is refused too; infinity
    // needs the second test.
    if (!(v >= 0) || !std::isfinite(v))
        throw std::invalid_argument(std::string("Rigidbody2D ") + what + " must be zero or more, got " + std::to_string(v));
}

void requireFinite(const char* what, Vec2 v) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y))
        throw std::invalid_argument(std::string("Rigidbody2D ") + what + " must be finite");
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
    // Normally gone in onDisable; this covers a body torn down without one.
    removeBody();
}

void Rigidbody2D::onEnable() { ensureBody(); }
void Rigidbody2D::onDisable() { removeBody(); }

// Does nothing when a body exists or the component is inactive, so it can be called repeatedly.
// Without a physics system it logs an error and leaves the body null; settings and forces then go
// on waiting in the members.
void Rigidbody2D::ensureBody() {
    if (body_ || !isActiveAndEnabled()) return;
    if (!world_) world_ = runtime().findSystem<PhysicsWorld2D>();
    if (!world_) {
        log().error("Rigidbody2D on " + gameObject().path() + ": the runtime has no PhysicsWorld2D system");
        return;
    }
    Transform& t = transform();
    b2BodyDef def;
    def.type = b2TypeOf(type_);
    def.position = toB2(t.position2D());
    def.angle = phys::toB2Angle(t.rotationZ());
    def.linearVelocity = toB2(pendingVelocity_);
    def.angularVelocity = pendingAngularVelocity_;
    def.linearDamping = linearDrag_;
    def.angularDamping = angularDrag_;
    def.allowSleep = allowSleep_;
    def.fixedRotation = freezeRotation_;
    def.bullet = bullet_;
    def.enabled = simulated_;
    def.gravityScale = gravityScale_;
    // Leads from a Box2D body back to its component. The pointer is raw, so the body must not
    // outlive this object; the destructor's removeBody sees to that.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = phys::handle(phys::box(*world_).CreateBody(&def));
    world_->add(*this);
    layerSeen_ = gameObject().layer;
    // The new body was placed from the transform, so both poses are recorded as already matching.
    // Otherwise the next syncFromTransform would take the starting pose for a teleport.
    rememberPose();
    captureFrozenCoordinates();
    world_->claimColliders(*this);
    // Mass depends on the fixtures, so this follows claimColliders. It also comes before the
    // waiting impulses, which Box2D divides by the mass at once: an impulse of 6 on a mass of 3
    // adds a speed of 2.
    updateMass();

    if (pendingForce_ != Vec2{}) phys::box(body_)->ApplyForceToCenter(toB2(pendingForce_), true);
    if (pendingImpulse_ != Vec2{}) phys::box(body_)->ApplyLinearImpulseToCenter(toB2(pendingImpulse_), true);
    if (pendingTorque_ != 0) phys::box(body_)->ApplyTorque(pendingTorque_, true);
    if (pendingAngularImpulse_ != 0) phys::box(body_)->ApplyAngularImpulse(pendingAngularImpulse_, true);
    // Cleared once handed over, so a body created again later does not receive the same push
    // twice.
    pendingForce_ = pendingImpulse_ = {};
    pendingTorque_ = pendingAngularImpulse_ = 0;
}

// The order matters: joints are disconnected and the velocity read while the Box2D body still
// exists, the colliders drop their references next, and only then is the body destroyed along with
// its fixtures. Safe to repeat, since a null body_ returns at once.
void Rigidbody2D::removeBody() {
    if (!body_) return;
    b2World& w = phys::box(*world_);
    // Joints go with either of their bodies.
    for (b2JointEdge* e = phys::box(body_)->GetJointList(); e;) {
        // Read before disconnect, because the edge is stored inside the joint and goes when the
        // joint is destroyed.
        b2JointEdge* next = e->next;
        if (auto* j = reinterpret_cast<Joint2D*>(e->joint->GetUserData().pointer)) j->disconnect();
        e = next;
    }
    // A body that comes back keeps moving as it was.
    pendingVelocity_ = fromB2(phys::box(body_)->GetLinearVelocity());
    pendingAngularVelocity_ = phys::box(body_)->GetAngularVelocity();
    std::vector<Collider2D*> shapes;
    // The list moves to a local, so calls that come back to attachCollider or detachCollider
    // cannot change the vector being walked.
    shapes.swap(colliders_);
    for (Collider2D* c : shapes) c->forgetBody();
    b2Body* dying = phys::box(body_);
    // Cleared before the colliders attach again, so body() already reports this body as gone.
    body_ = nullptr;
    world_->remove(*this);
    w.DestroyBody(dying);
    // Colliders still active (this component was disabled, its object was not) move to the
    // next body up, or become static shapes.
    for (Collider2D* c : shapes)
        if (c->isActiveAndEnabled()) c->attach();
}

// Drops the pointers without calling Box2D, for when the world itself discards its bodies. The
// velocity is not saved here, and with body_ null a later removeBody or destructor does nothing.
// The next ensureBody looks the world up afresh.
void Rigidbody2D::forgetWorld() {
    body_ = nullptr;
    colliders_.clear();
    world_ = nullptr;
    worldIndex = static_cast<size_t>(-1);
}

// A collider already in the list is not added again.
void Rigidbody2D::attachCollider(Collider2D& c) {
    if (std::find(colliders_.begin(), colliders_.end(), &c) == colliders_.end()) colliders_.push_back(&c);
}

void Rigidbody2D::detachCollider(Collider2D& c) { std::erase(colliders_, &c); }

// Spreads mass_ over the solid fixtures by giving them one common density. With mass 6 and shapes
// of area 2 and 1, the density is 6 / 3 = 2 and the shapes weigh 4 and 2. Must run again whenever
// the fixtures, the mass or the body type change.
void Rigidbody2D::updateMass() {
    if (!body_) return;
    // Area of the solid shapes at unit density; triggers weigh nothing.
    float area = 0;
    for (b2Fixture* f = phys::box(body_)->GetFixtureList(); f; f = f->GetNext()) {
        if (f->IsSensor()) continue;
        b2MassData md;
        f->GetShape()->ComputeMass(&md, 1.0f);
        area += md.mass;
    }
    float density = area > 0 ? mass_ / area : 0;
    for (b2Fixture* f = phys::box(body_)->GetFixtureList(); f; f = f->GetNext()) f->SetDensity(f->IsSensor() ? 0 : density);
    // SetDensity alone leaves the body's mass as it was; this call recomputes mass, centre and
    // inertia from the new densities.
    phys::box(body_)->ResetMassData();
    if (area <= 0 && type_ == BodyType2D::Dynamic) {
        // Nothing solid to weigh (edges, triggers only): behave as a disc of half a metre.
        b2MassData md;
        md.mass = mass_;
        md.center = b2Vec2_zero;
        // A disc's inertia is half its mass times the radius squared, here 0.5 * 0.5 = 0.25. A
        // mass of 2 gives 0.25.
        md.I = 0.5f * mass_ * 0.25f;
        phys::box(body_)->SetMassData(&md);
    }
}

void Rigidbody2D::rememberPose() {
    Transform& t = transform();
    writtenPosition_ = t.position();
    writtenRotation_ = t.rotation();
    if (body_) {
        bodyPosition_ = fromB2(phys::box(body_)->GetPosition());
        bodyAngle_ = phys::box(body_)->GetAngle();
    }
}

void Rigidbody2D::captureFrozenCoordinates() { frozenCoord_ = body_ ? fromB2(phys::box(body_)->GetPosition()) : transform().position2D(); }

void Rigidbody2D::syncFromTransform() {
    if (!body_) return;
    GameObject& g = gameObject();
    // Layer changes are found by comparison. Colliders on other objects are skipped, as this
    // object's layer is not theirs.
    if (g.layer != layerSeen_) {
        layerSeen_ = g.layer;
        for (Collider2D* c : colliders_)
            if (!c->bodyOnAnotherObject()) c->syncLayer();
    }
    // Most bodies are roots, whose world pose is their local one: no matrix walk.
    Transform& t = g.transform();
    const bool root = g.parent() == nullptr;
    Vec3 p = root ? t.localPosition : t.position();
    Quat q = root ? t.localRotation : t.rotation();
    // The rotation is compared component by component with no tolerance, so even a last-bit
    // difference counts as a game's write. That is why afterStep has to remember exactly what the
    // transform returns.
    if (!(p == writtenPosition_) || q.x != writtenRotation_.x || q.y != writtenRotation_.y ||
        q.z != writtenRotation_.z || q.w != writtenRotation_.w) {
        // A game moved the transform: the body goes there (keeping its velocity).
        phys::box(body_)->SetTransform(toB2(p.xy()), phys::toB2Angle(eulerZ(q)));
        // SetTransform does not wake a sleeping body, which could otherwise hang in the air at its
        // new place.
        phys::box(body_)->SetAwake(true);
        writtenPosition_ = p;
        writtenRotation_ = q;
        // Recorded so that afterStep does not mistake the teleport for motion and write it back.
        bodyPosition_ = fromB2(phys::box(body_)->GetPosition());
        bodyAngle_ = phys::box(body_)->GetAngle();
        captureFrozenCoordinates();
    }
}

void Rigidbody2D::beforeStep(float dt) {
    if (!body_) return;
    // Targets set while there was no body are still pending here, because the early return above
    // leaves them alone.
    if (movePending_) {
        movePending_ = false;
        if (type_ == BodyType2D::Static) {
            // A static body has no velocity; it can only be placed.
            b2Vec2 to = moveTarget_ ? toB2(*moveTarget_) : phys::box(body_)->GetPosition();
            float angle = rotateTarget_ ? phys::toB2Angle(*rotateTarget_) : phys::box(body_)->GetAngle();
            // bodyPosition_ and bodyAngle_ stay at the old pose on purpose: afterStep then sees a
            // difference and writes the new one to the transform.
            phys::box(body_)->SetTransform(to, angle);
        } else {
            savedVelocity_ = fromB2(phys::box(body_)->GetLinearVelocity());
            savedAngularVelocity_ = phys::box(body_)->GetAngularVelocity();
            restoreVelocity_ = true;
            // Distance over one step: from x = 1 to x = 1.5 with dt = 0.02 takes a velocity of 25.
            // With only a rotation target, the linear velocity is left as it was.
            if (moveTarget_) phys::box(body_)->SetLinearVelocity((1.0f / dt) * (toB2(*moveTarget_) - phys::box(body_)->GetPosition()));
            if (rotateTarget_) {
                // Box2D's angle is not wrapped and reads 720 degrees after two turns, so a plain
                // subtraction could ask for whole extra turns.
                float turn = mathf::deltaAngle(phys::fromB2Angle(phys::box(body_)->GetAngle()), *rotateTarget_);
                phys::box(body_)->SetAngularVelocity(phys::toB2Angle(turn) / dt);
            }
        }
        moveTarget_.reset();
        rotateTarget_.reset();
    }
    // Comes after the move targets, so a frozen axis also cancels a requested move along it.
    if (freezeX_ || freezeY_) {
        b2Vec2 v = phys::box(body_)->GetLinearVelocity();
        if (freezeX_) v.x = 0;
        if (freezeY_) v.y = 0;
        phys::box(body_)->SetLinearVelocity(v);
    }
}

void Rigidbody2D::afterStep() {
    if (!body_) return;
    // Returns to the velocity saved in beforeStep, dropping whatever the solver made of the travel
    // velocity during the step.
    if (restoreVelocity_) {
        phys::box(body_)->SetLinearVelocity(toB2(savedVelocity_));
        phys::box(body_)->SetAngularVelocity(savedAngularVelocity_);
        restoreVelocity_ = false;
    }
    // Zero velocity before the step is not enough, since contacts can still push the body along a
    // frozen axis; here it is put back on its kept coordinate.
    if (freezeX_ || freezeY_) {
        b2Vec2 pos = phys::box(body_)->GetPosition();
        b2Vec2 fixed{freezeX_ ? frozenCoord_.x : pos.x, freezeY_ ? frozenCoord_.y : pos.y};
        if (fixed.x != pos.x || fixed.y != pos.y) phys::box(body_)->SetTransform(fixed, phys::box(body_)->GetAngle());
    }
    // Write back only what moved: a resting body costs one comparison.
    b2Vec2 pos = phys::box(body_)->GetPosition();
    float angle = phys::box(body_)->GetAngle();
    if (fromB2(pos) == bodyPosition_ && angle == bodyAngle_) return;
    bodyPosition_ = fromB2(pos);
    bodyAngle_ = angle;
    Transform& t = transform();
    // The simulation has no z, so the depth last seen on the transform is kept.
    Vec3 np{fromB2(pos), writtenPosition_.z};
    Quat nq = phys::zRotation(phys::box(body_)->GetTransform().q);
    t.setPosition(np);
    t.setRotation(nq);
    if (t.parent()) {
        rememberPose();  // what the transform holds after the parent's inverse, to compare exactly
    } else {
        writtenPosition_ = np;
        writtenRotation_ = nq;
    }
}

void Rigidbody2D::setBodyType(BodyType2D type) {
    if (type_ == type) return;
    type_ = type;
    if (body_) {
        phys::box(body_)->SetType(b2TypeOf(type));
        // Changing the type makes Box2D recompute the mass from the fixtures alone, which would
        // lose the disc used for bodies with nothing solid. type_ is already set, as updateMass
        // reads it.
        updateMass();
    }
}

void Rigidbody2D::setMass(float kg) {
    if (!(kg > 0) || !std::isfinite(kg))
        throw std::invalid_argument("Rigidbody2D mass must be positive, got " + std::to_string(kg));
    mass_ = kg;
    updateMass();
}

// Box2D gives this about the body's origin, not its centre of mass.
float Rigidbody2D::inertia() const { return body_ ? phys::box(body_)->GetInertia() : 0; }
Vec2 Rigidbody2D::worldCenterOfMass() const { return body_ ? fromB2(phys::box(body_)->GetWorldCenter()) : position(); }

void Rigidbody2D::setGravityScale(float scale) {
    requireFinite("gravityScale", scale);
    gravityScale_ = scale;
    if (body_) phys::box(body_)->SetGravityScale(scale);
}

void Rigidbody2D::setLinearDrag(float drag) {
    requireNonNegative("linearDrag", drag);
    linearDrag_ = drag;
    if (body_) phys::box(body_)->SetLinearDamping(drag);
}

void Rigidbody2D::setAngularDrag(float drag) {
    requireNonNegative("angularDrag", drag);
    angularDrag_ = drag;
    if (body_) phys::box(body_)->SetAngularDamping(drag);
}

Vec2 Rigidbody2D::velocity() const { return body_ ? fromB2(phys::box(body_)->GetLinearVelocity()) : pendingVelocity_; }

void Rigidbody2D::setVelocity(Vec2 v) {
    requireFinite("velocity", v);
    if (body_) {
        phys::box(body_)->SetLinearVelocity(toB2(v));
        // Between beforeStep and afterStep the saved velocity is the one that lasts, so a new
        // value must go there as well or afterStep would overwrite it.
        if (restoreVelocity_) savedVelocity_ = v;
    } else {
        pendingVelocity_ = v;
    }
}

float Rigidbody2D::angularVelocity() const {
    return phys::fromB2Angle(body_ ? phys::box(body_)->GetAngularVelocity() : pendingAngularVelocity_);
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    requireFinite("angularVelocity", degreesPerSecond);
    float w = phys::toB2Angle(degreesPerSecond);
    if (body_) {
        phys::box(body_)->SetAngularVelocity(w);
    } else {
        pendingAngularVelocity_ = w;
    }
}

Vec2 Rigidbody2D::pointVelocity(Vec2 worldPoint) const {
    if (!body_) return pendingVelocity_;
    return fromB2(phys::box(body_)->GetLinearVelocityFromWorldPoint(toB2(worldPoint)));
}

Vec2 Rigidbody2D::position() const { return body_ ? fromB2(phys::box(body_)->GetPosition()) : transform().position2D(); }
float Rigidbody2D::rotation() const { return body_ ? phys::fromB2Angle(phys::box(body_)->GetAngle()) : transform().rotationZ(); }

// Without a body, forces and impulses add up in separate sums, because Box2D turns a force into
// velocity over the step but an impulse at once. Box2D ignores both for bodies that are not
// dynamic.
void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
    requireFinite("force", force);
    if (!body_) {
        (mode == ForceMode2D::Force ? pendingForce_ : pendingImpulse_) += force;
        return;
    }
    if (mode == ForceMode2D::Force) {
        phys::box(body_)->ApplyForceToCenter(toB2(force), true);
    } else {
        phys::box(body_)->ApplyLinearImpulseToCenter(toB2(force), true);
    }
}

// A push away from the centre also turns the body. Before the body exists it is split into a
// central push and a torque: a force of (0, 3) applied 2 to the right of the position gives a
// torque of 2 * 3 = 6.
void Rigidbody2D::addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    requireFinite("force", force);
    requireFinite("force position", worldPoint);
    if (!body_) {
        // Before the body exists, its centre is taken to be the transform's position.
        float torque = Vec2::cross(worldPoint - transform().position2D(), force);
        addForce(force, mode);
        addTorque(torque, mode);
        return;
    }
    if (mode == ForceMode2D::Force) {
        phys::box(body_)->ApplyForce(toB2(force), toB2(worldPoint), true);
    } else {
        phys::box(body_)->ApplyLinearImpulse(toB2(force), toB2(worldPoint), true);
    }
}

void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
    requireFinite("torque", torque);
    if (!body_) {
        (mode == ForceMode2D::Force ? pendingTorque_ : pendingAngularImpulse_) += torque;
        return;
    }
    if (mode == ForceMode2D::Force) {
        phys::box(body_)->ApplyTorque(torque, true);
    } else {
        phys::box(body_)->ApplyAngularImpulse(torque, true);
    }
}

// Only stores the target; beforeStep acts on it. A second call before then replaces the first.
void Rigidbody2D::movePosition(Vec2 target) {
    requireFinite("movePosition target", target);
    moveTarget_ = target;
    movePending_ = true;
}

void Rigidbody2D::moveRotation(float degrees) {
    requireFinite("moveRotation target", degrees);
    rotateTarget_ = degrees;
    movePending_ = true;
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (body_) {
        phys::box(body_)->SetFixedRotation(freeze);
        // Changing this flag makes Box2D reset the mass data, so the mass is worked out again
        // here.
        updateMass();
    }
}

void Rigidbody2D::setFreezePosition(bool x, bool y) {
    freezeX_ = x;
    freezeY_ = y;
    // Both coordinates are captured, though afterStep reads only those of frozen axes.
    captureFrozenCoordinates();
}

bool Rigidbody2D::isAwake() const { return body_ && phys::box(body_)->IsAwake(); }
void Rigidbody2D::wakeUp() {
    if (body_) phys::box(body_)->SetAwake(true);
}
// Box2D zeroes the velocity and forces of a body put to sleep, so waking it does not resume the
// old motion.
void Rigidbody2D::sleep() {
    if (body_) phys::box(body_)->SetAwake(false);
}

void Rigidbody2D::setAllowSleep(bool allow) {
    allowSleep_ = allow;
    if (body_) phys::box(body_)->SetSleepingAllowed(allow);
}

void Rigidbody2D::setBullet(bool bullet) {
    bullet_ = bullet;
    if (body_) phys::box(body_)->SetBullet(bullet);
}

void Rigidbody2D::setSimulated(bool simulated) {
    simulated_ = simulated;
    if (body_) phys::box(body_)->SetEnabled(simulated);
}

void Rigidbody2D::inspect(Inspector& out) const {
    out.field("bodyType", type_)
        .field("mass", mass_)
        .field("position", position())
        .field("rotation", rotation())
        .field("velocity", velocity())
        .field("angularVelocity", angularVelocity())
        .field("awake", isAwake())
        .field("simulated", simulated_);
}

}  // namespace fo
