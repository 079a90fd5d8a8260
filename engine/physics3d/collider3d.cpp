/*
 * Connects a collider component to the 3D physics world, either as a piece of a rigid body or as a
 * static Bullet body of its own. Enabling it only registers it and marks it dirty; resolve() later
 * picks the body or builds the static one. Shape changes go to whichever body currently holds the
 * shape, and syncFromTransform() moves the static one after its object. Disabling and destruction
 * undo these ties, and a Bullet body has to leave the world before it is freed.
 */
#include "engine/physics3d/collider3d.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/physics3d/internal/bullet_access.hpp"
#include "engine/physics3d/physics_world3d.hpp"
#include "engine/physics3d/rigidbody3d.hpp"

namespace fo {

using phys3::toBt;

// Constructor and destructor are defined here because ownBody_ points to a type that is incomplete
// in the header, and unique_ptr needs the full type to delete it.
Collider3D::Collider3D() = default;

Collider3D::~Collider3D() {
    if (world_) {
        dropOwnBody();
        world_->remove(*this);
        world_->forget(*this);
    }
    if (rigidbody_) rigidbody_->detachCollider(*this);
}

void Collider3D::onEnable() {
    if (!world_) world_ = runtime().findSystem<PhysicsWorld3D>();
    if (!world_) {
        log().error("Collider3D on " + gameObject().path() + ": the runtime has no PhysicsWorld3D system");
        return;
    }
    // Drawn once and kept when the collider is switched off and on, so its place in the contact
    // order does not change.
    if (serial_ == 0) serial_ = world_->nextSerial();
    world_->add(*this);
    inWorld_ = true;
    markDirty();
}

void Collider3D::onDisable() {
    if (!world_) return;
    // Its pairs end now; the partners hear it after the next step.
    world_->remove(*this);
    // From here on the contact book delivers nothing to this collider's side of a pair, while the
    // other side can still hear the exit.
    inWorld_ = false;
    if (rigidbody_) rigidbody_->detachCollider(*this);
    rigidbody_ = nullptr;
    dropOwnBody();
}

// Lets go of the world without calling into it, which is why dropOwnBody() is not used: that would
// call leave().
void Collider3D::forgetWorld() {
    world_ = nullptr;
    rigidbody_ = nullptr;
    if (ownBody_) ownBody_->inWorld = false;
    ownBody_.reset();
    inWorld_ = false;
    dirty_ = true;
    worldIndex = static_cast<size_t>(-1);
}

void Collider3D::markDirty() {
    dirty_ = true;
    if (world_) world_->noteDirty();
}

// A material change comes through here as well, since friction and restitution are copied into the
// Bullet body when it is built.
void Collider3D::shapeChanged() {
    ++revision_;
    if (rigidbody_) rigidbody_->markShapeDirty();
    else markDirty();
}

void Collider3D::setCenter(Vec3 center) {
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z))
        throw std::invalid_argument("Collider3D centre must be finite");
    center_ = center;
    shapeChanged();
}

void Collider3D::setMaterial(const PhysicsMaterial3D& m) {
    // Written as negated comparisons so that NaN, which fails every comparison, is refused too.
    if (!(m.friction >= 0) || !(m.restitution >= 0) || !(m.rollingFriction >= 0))
        throw std::invalid_argument("Collider3D material: friction and restitution must be zero or more");
    material_ = m;
    shapeChanged();
}

void Collider3D::resolve() {
    dirty_ = false;
    if (!world_ || !isActiveAndEnabled()) return;
    Rigidbody3D* body = nullptr;
    // The search starts at the collider's own object and passes over inactive bodies: with a
    // disabled one here and an active one on the parent, the parent's is taken.
    for (GameObject* g = &gameObject(); g && !body; g = g->parent())
        if (auto* rb = g->getComponent<Rigidbody3D>(); rb && rb->isActiveAndEnabled()) body = rb;
    if (body != rigidbody_) {
        if (rigidbody_) rigidbody_->detachCollider(*this);
        rigidbody_ = body;
        if (body) body->attachCollider(*this);
    }
    if (body) dropOwnBody();
    else buildOwnBody();
}

void Collider3D::buildOwnBody() {
    // The old body goes first, so if the new shape cannot be built the collider is left with no
    // body, not an outdated one.
    dropOwnBody();
    std::string why;
    const Transform& t = transform();
    auto shape = phys3::buildShape(describe(), t.lossyScale(), &why);
    if (!shape) {
        log().error("Collider3D on " + gameObject().path() + ": " + why);
        return;
    }
    auto b = std::make_unique<BackendBody3D>();
    b->shape = std::move(shape);
    // Zero mass makes the body static in Bullet. There is no motion state, so its transform is set
    // by hand below.
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, b->shape.get(), btVector3(0, 0, 0));
    info.m_friction = material_.friction;
    info.m_restitution = material_.restitution;
    info.m_rollingFriction = material_.rollingFriction;
    b->body = std::make_unique<btRigidBody>(info);
    // The contact book reads this pointer back to find the collider. It stays valid after the move
    // below, which transfers ownership but not the object.
    b->body->setUserPointer(b.get());
    b->colliders.push_back(this);
    ownBody_ = std::move(b);
    writtenPosition_ = t.position();
    writtenRotation_ = t.rotation();
    const Vec3 at = t.transformPoint(center_);
    ownBody_->body->setWorldTransform(btTransform(toBt(writtenRotation_.normalized()), toBt(at)));
    world_->enter(*ownBody_);
}

void Collider3D::dropOwnBody() {
    if (!ownBody_) return;
    if (world_ && ownBody_->inWorld) world_->leave(*ownBody_);
    ownBody_.reset();
}

void Collider3D::syncFromTransform() {
    if (!ownBody_ || !ownBody_->inWorld) return;
    const Transform& t = transform();
    const Vec3 p = t.position();
    const Quat q = t.rotation();
    // An exact comparison with the last written pose, so a collider that has not moved costs no
    // Bullet update.
    if (p == writtenPosition_ && q.x == writtenRotation_.x && q.y == writtenRotation_.y && q.z == writtenRotation_.z &&
        q.w == writtenRotation_.w)
        return;
    writtenPosition_ = p;
    writtenRotation_ = q;
    ownBody_->body->setWorldTransform(btTransform(toBt(q.normalized()), toBt(t.transformPoint(center_))));
    world_->backend().world->updateSingleAabb(ownBody_->body.get());
}

void Collider3D::inspect(Inspector& out) const {
    out.field("center", center_).field("inWorld", inWorld_).field("onBody", rigidbody_ != nullptr);
}

}  // namespace fo
