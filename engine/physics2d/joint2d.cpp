/*
 * Keeps a Box2D joint in step with the component's state. onEnable() goes through join(), which
 * finds the world, registers with it and calls tryConnect(); that gathers both bodies and the
 * world anchors in an Ends and lets the derived type's make() create the joint. Changed settings
 * go through rebuild(), which drops a live joint and connects afresh. Whenever joint_ is set,
 * world_ must be too, since disconnect() needs it to destroy the joint.
 */
#include "engine/physics2d/joint2d.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/runtime.hpp"
#include "engine/physics2d/internal/box2d_access.hpp"
#include "engine/physics2d/internal/joint_ends2d.hpp"
#include "engine/physics2d/internal/physics_units.hpp"
#include "engine/physics2d/physics_world2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"

namespace fo {

namespace {

constexpr size_t kNotListed = static_cast<size_t>(-1);

void requireFinite(const std::string& what, Vec2 v) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) throw std::invalid_argument(what + " must be finite");
}

}  // namespace

// forgetWorld() nulls both pointers, so after it neither step here reaches for a world.
Joint2D::~Joint2D() {
    disconnect();
    if (world_ && worldIndex != kNotListed) world_->remove(*this);
}

void Joint2D::onEnable() { join(); }

void Joint2D::onDisable() {
    disconnect();
    if (world_) world_->remove(*this);
}

void Joint2D::join() {
    if (!isActiveAndEnabled()) return;
    if (!world_) world_ = runtime().findSystem<PhysicsWorld2D>();
    if (!world_) {
        log().error(typeName() + " on " + gameObject().path() + ": the runtime has no PhysicsWorld2D system");
        return;
    }
    // Listing comes before connecting: when a body is not made yet, the attempt fails quietly and
    // the joint stays with the world for a later one.
    world_->add(*this);
    tryConnect();
}

Rigidbody2D* Joint2D::connectedBody() const { return connected_.get(); }

void Joint2D::setConnectedBody(Rigidbody2D* body) {
    connected_ = Handle<Rigidbody2D>(body);
    // Remembers that a body was asked for. Without it, an empty handle in tryConnect() could mean
    // either a destroyed body or a tie to the world.
    wantsConnected_ = body != nullptr;
    broken_ = false;
    complained_ = false;
    rebuild();
}

void Joint2D::setAnchor(Vec2 localPoint) {
    requireFinite(typeName() + " anchor", localPoint);
    anchor_ = localPoint;
    rebuild();
}

void Joint2D::setConnectedAnchor(Vec2 point) {
    requireFinite(typeName() + " connectedAnchor", point);
    connectedAnchor_ = point;
    autoConnectedAnchor_ = false;
    rebuild();
}

void Joint2D::setAutoConfigureConnectedAnchor(bool on) {
    autoConnectedAnchor_ = on;
    rebuild();
}

void Joint2D::setEnableCollision(bool on) {
    enableCollision_ = on;
    rebuild();
}

Rigidbody2D* Joint2D::attachedRigidbody() const { return gameObject().getComponent<Rigidbody2D>(); }

Vec2 Joint2D::reactionForce(float dt) const {
    // Box2D wants the inverse of the step: a dt of 0.02 s is passed as 50. With no joint, or dt at
    // zero or below, the answer is zero.
    return joint_ && dt > 0 ? phys::fromB2(phys::box(joint_)->GetReactionForce(1.0f / dt)) : Vec2{};
}

float Joint2D::reactionTorque(float dt) const { return joint_ && dt > 0 ? phys::box(joint_)->GetReactionTorque(1.0f / dt) : 0; }

void Joint2D::rebuild() {
    // An unconnected joint needs nothing here, as tryConnect() reads the stored settings when it
    // next runs.
    if (!joint_) return;
    disconnect();
    tryConnect();
}

void Joint2D::tryConnect() {
    if (joint_ || broken_ || !world_ || !isActiveAndEnabled()) return;
    auto complain = [&](const std::string& why) {
        // Logged once: complained_ stays set until setConnectedBody() clears it, so repeated
        // attempts do not fill the log.
        if (!complained_) log().error(typeName() + " on " + gameObject().path() + ": " + why);
        complained_ = true;
    };
    Rigidbody2D* own = attachedRigidbody();
    if (!own) return complain("needs a Rigidbody2D on the same object");
    if (!own->body()) return;  // inactive or not made yet: try again next step
    Ends ends;
    ends.world = &phys::box(*world_);
    ends.own = phys::box(own->body());
    Rigidbody2D* other = nullptr;
    if (usesConnectedBody() && wantsConnected_) {
        other = connected_.get();
        if (!other) {
            broken_ = true;  // the connected body was destroyed
            return;
        }
        if (other == own) return complain("is connected to its own body");
        if (!other->body()) return;
        ends.connected = phys::box(other->body());
    } else {
        ends.connected = phys::box(world_->groundBody());
    }
    Vec2 worldAnchor = transform().transformPoint(Vec3{anchor_}).xy();
    if (autoConnectedAnchor_) {
        // With the anchor at world (3, 1) and an unrotated, unscaled partner at (1, 1) this stores
        // (2, 0), which the conversion below turns back into (3, 1), so both anchors start on one
        // spot.
        connectedAnchor_ = other ? other->transform().inverseTransformPoint(Vec3{worldAnchor}).xy() : worldAnchor;
    }
    Vec2 worldConnected = other ? other->transform().transformPoint(Vec3{connectedAnchor_}).xy() : connectedAnchor_;
    ends.anchor = phys::toB2(worldAnchor);
    ends.connectedAnchor = phys::toB2(worldConnected);
    ends.collide = enableCollision_;
    joint_ = make(ends);
    // Lets code that holds only the Box2D joint find its way back to this component.
    if (joint_) phys::box(joint_)->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
}

void Joint2D::disconnect() {
    if (!joint_) return;
    b2Joint* j = phys::box(joint_);
    joint_ = nullptr;
    phys::box(*world_).DestroyJoint(j);
}

void Joint2D::forgetWorld() {
    // Unlike disconnect(), this drops the pointers without asking Box2D to destroy the joint.
    joint_ = nullptr;
    world_ = nullptr;
    worldIndex = kNotListed;
}

void Joint2D::inspect(Inspector& out) const {
    Rigidbody2D* other = connected_.get();
    out.field("connectedBody", other ? other->gameObject().path() : std::string())
        .field("anchor", anchor_)
        .field("connectedAnchor", connectedAnchor_)
        .field("connected", isConnected())
        .field("broken", broken_);
}

}  // namespace fo
