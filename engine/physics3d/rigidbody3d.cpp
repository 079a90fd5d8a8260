/*
 * Keeps one Bullet body in step with a game object's transform. Changes of shape, type or mass
 * only mark the body dirty; the world's prepare() then calls buildShape() or applyBody(), which
 * take the body out, change it and put it back. Around a step, syncFromTransform() carries a
 * game's edits in and writeToTransform() carries the motion out, with the remembered pose telling
 * the two apart. Bullet's origin is the centre of mass, so centerOfMass_ is added on the way in
 * and taken off on the way out.
 */
#include "engine/physics3d/rigidbody3d.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/physics3d/collider3d.hpp"
#include "engine/physics3d/internal/bullet_access.hpp"
#include "engine/physics3d/physics_world3d.hpp"

namespace fo {

using phys3::fromBt;
using phys3::toBt;

namespace {

void requireFinite(const char* what, Vec3 v) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
        throw std::invalid_argument(std::string("Rigidbody3D ") + what + " must be finite");
}

void requireShare(const char* what, float v) {
    // Written as a negated range so that NaN is refused too.
    if (!(v >= 0 && v <= 1))
        throw std::invalid_argument(std::string("Rigidbody3D ") + what + " must be within 0..1, got " + std::to_string(v));
}

// Compares exactly, with no tolerance: the smallest edit by a game counts as a move.
bool samePose(Vec3 p, Quat q, Vec3 p2, Quat q2) {
    return p == p2 && q.x == q2.x && q.y == q2.y && q.z == q2.z && q.w == q2.w;
}

// Diagonal inertia of a box of the given half extents.
btVector3 boxInertia(float mass, btVector3 h) {
    // Works on full sizes: half extents of 0.25 and mass 1 give (0.25 + 0.25) / 12, about 0.042 on
    // each axis.
    const btVector3 d = h * 2;
    return btVector3(d.y() * d.y() + d.z() * d.z(), d.x() * d.x() + d.z() * d.z(), d.x() * d.x() + d.y() * d.y()) *
           (mass / 12.0f);
}

}  // namespace

// The Bullet body exists from the start, with an empty shape, so setters and getters work before
// any world is found. It has no motion state; poses are copied by hand in placeBody() and
// writeToTransform().
Rigidbody3D::Rigidbody3D() : backend_(std::make_unique<BackendBody3D>()) {
    BackendBody3D& b = *backend_;
    b.rigidbody = this;
    b.shape = std::make_unique<btEmptyShape>();
    btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, b.shape.get(), btVector3(0.1f, 0.1f, 0.1f));
    b.body = std::make_unique<btRigidBody>(info);
    // The world finds its way back from a Bullet object through this pointer, to clear inWorld
    // when it empties itself.
    b.body->setUserPointer(&b);
    b.body->setDamping(linearDamping_, angularDamping_);
}

Rigidbody3D::~Rigidbody3D() {
    // Normally gone in onDisable; this covers a body torn down without one.
    removeFromWorld();
    for (Collider3D* c : colliders_) c->forgetBody();
}

void Rigidbody3D::onEnable() {
    // forgetWorld() clears the pointer, so a body carried into another scene looks its world up
    // again here.
    if (!world_) world_ = runtime().findSystem<PhysicsWorld3D>();
    if (!world_) {
        log().error("Rigidbody3D on " + gameObject().path() + ": the runtime has no PhysicsWorld3D system");
        return;
    }
    world_->add(*this);
    // Colliders below that were static shapes, or on a body further up, come onto this one.
    std::vector<Collider3D*> below;
    gameObject().getComponentsInChildren(below);
    for (Collider3D* c : below) c->markDirty();
    markShapeDirty();
    rememberPose();
}

void Rigidbody3D::onDisable() {
    removeFromWorld();
    if (world_) world_->remove(*this);
    // Colliders still active (this component was disabled, its object was not) find their
    // next body, or become static shapes.
    std::vector<Collider3D*> shapes;
    // Emptied before any collider is called: a detachCollider() coming back from one finds nothing
    // to erase and cannot disturb the loop.
    shapes.swap(colliders_);
    for (Collider3D* c : shapes) {
        c->forgetBody();
        if (c->isActiveAndEnabled()) c->markDirty();
    }
}

void Rigidbody3D::removeFromWorld() {
    if (world_ && backend_->inWorld) world_->leave(*backend_);
}

// Called by the world when it drops everything, so it only resets this side and never calls back.
// The index must return to the "not listed" value, or sceneLoaded() would pass this body over.
// builtFrom_ stays, so unchanged colliders can reuse their shape.
void Rigidbody3D::forgetWorld() {
    backend_->inWorld = false;
    world_ = nullptr;
    worldIndex = static_cast<size_t>(-1);
    colliders_.clear();
    shapeDirty_ = true;
}

void Rigidbody3D::attachCollider(Collider3D& c) {
    // Attaching the same collider twice changes nothing and leaves the shape clean.
    if (std::find(colliders_.begin(), colliders_.end(), &c) != colliders_.end()) return;
    colliders_.push_back(&c);
    // The shape's pieces in the order the colliders joined the world, however they came.
    std::sort(colliders_.begin(), colliders_.end(), [](const Collider3D* a, const Collider3D* b) { return a->serial() < b->serial(); });
    markShapeDirty();
}

void Rigidbody3D::detachCollider(Collider3D& c) {
    if (std::erase(colliders_, &c) > 0) markShapeDirty();
}

void Rigidbody3D::markShapeDirty() {
    shapeDirty_ = true;
    // The world skips its rebuild pass unless told that something is dirty, so the flag alone
    // would not be enough.
    if (world_) world_->noteDirty();
}

void Rigidbody3D::buildShape() {
    // Both flags go, since this ends in applyBody(). They are cleared even when the body is
    // disabled; onEnable() marks the shape again.
    shapeDirty_ = false;
    typeDirty_ = false;
    if (!world_ || !isActiveAndEnabled()) return;
    BackendBody3D& b = *backend_;
    // Must come before b.colliders is cleared below: the world walks that list to end the body's
    // contacts.
    if (b.inWorld) world_->leave(b);

    // Each collider's piece, placed in the body's frame (its centre of mass at the origin).
    struct Piece {
        Collider3D* collider;
        btTransform pose;
    };
    std::vector<Piece> pieces;
    std::vector<ShapeKey> key;
    const Transform& me = transform();
    const Mat34 toBody = me.worldMatrix().inverse();
    const Quat myRotation = me.rotation();
    const Quat unrotate{-myRotation.x, -myRotation.y, -myRotation.z, myRotation.w};
    for (Collider3D* c : colliders_) {
        if (!c->isActiveAndEnabled()) continue;
        const Transform& t = c->transform();
        const Vec3 scale = t.lossyScale();
        // A collider on the body's own object skips the matrices, so a zero centre stays exactly
        // zero and the turn exactly identity, as the single-shape test below demands.
        const bool own = &c->gameObject() == &gameObject();
        Vec3 at = own ? Vec3{c->center().x * scale.x, c->center().y * scale.y, c->center().z * scale.z}
                      : toBody.point(t.transformPoint(c->center()));
        const Quat turn = own ? Quat{} : (unrotate * t.rotation()).normalized();
        at = at - centerOfMass_;
        pieces.push_back({c, btTransform(toBt(turn), toBt(at))});
        // The key holds what the pieces were built from; the centre of mass is in it through `at`.
        key.push_back({c, c->shapeRevision(), at, turn, scale});
    }
    // The same colliders where they were (an object shown again): the shape stands.
    if (key != builtFrom_ || !b.shape) {
        builtFrom_ = key;
        b.colliders.clear();
        b.parts.clear();
        std::vector<std::unique_ptr<btCollisionShape>> shapes;
        std::vector<Piece> made;
        for (const Piece& p : pieces) {
            std::string why;
            // A shape that fails is logged and left out while the others are still built.
            // builtFrom_ is already set, so the error is not repeated until the key changes.
            auto shape = phys3::buildShape(p.collider->describe(), p.collider->transform().lossyScale(), &why);
            if (!shape) {
                log().error("Collider3D on " + p.collider->gameObject().path() + ": " + why);
                continue;
            }
            shapes.push_back(std::move(shape));
            made.push_back(p);
        }
        std::unique_ptr<btCollisionShape> shape;
        btVector3 inertia(0, 0, 0);
        // A lone piece exactly at the centre of mass, unturned, serves as the body's shape itself;
        // anything else needs a compound to hold its pose.
        const bool one = made.size() == 1 && made[0].pose.getOrigin().length2() == 0 &&
                         made[0].pose.getRotation() == btQuaternion::getIdentity();
        if (made.empty()) {
            shape = std::make_unique<btEmptyShape>();
        } else if (one) {
            shape = std::move(shapes[0]);
            b.colliders.push_back(made[0].collider);
            shape->calculateLocalInertia(1.0f, inertia);
        } else {
            auto compound = std::make_unique<btCompoundShape>(false, int(made.size()));
            // The mass is shared by the pieces' box volumes; each adds its own inertia moved
            // to the centre of mass. Per kilogram here, scaled by the mass below.
            float volume = 0;
            std::vector<float> volumes;
            for (const auto& s : shapes) {
                btVector3 lo, hi;
                s->getAabb(btTransform::getIdentity(), lo, hi);
                const btVector3 d = hi - lo;
                // The floor keeps a flat piece from having no share, and the sum from being zero
                // in the division below.
                volumes.push_back(std::max(1e-6f, d.x() * d.y() * d.z()));
                volume += volumes.back();
            }
            for (size_t i = 0; i < made.size(); ++i) {
                // Volumes of 3 and 1 give shares of 0.75 and 0.25. A share of 0.25 lying 2 units
                // out along x then adds 0.25 * 4 = 1 to the y and z inertia and nothing to x.
                const float m = volumes[i] / volume;
                btVector3 own;
                shapes[i]->calculateLocalInertia(m, own);
                const btVector3 o = made[i].pose.getOrigin();
                inertia += own + btVector3(o.y() * o.y() + o.z() * o.z(), o.x() * o.x() + o.z() * o.z(),
                                           o.x() * o.x() + o.y() * o.y()) * m;
                // The compound keeps only a raw pointer, so b.parts owns the child. Children,
                // b.colliders and b.parts share one index order.
                compound->addChildShape(made[i].pose, shapes[i].get());
                b.colliders.push_back(made[i].collider);
                b.parts.push_back(std::move(shapes[i]));
            }
            shape = std::move(compound);
        }
        // Zero inertia would mean a body that cannot turn, so an empty shape borrows that of a
        // half-unit cube.
        if (inertia.x() <= 0 && inertia.y() <= 0 && inertia.z() <= 0) inertia = boxInertia(1.0f, btVector3(0.25f, 0.25f, 0.25f));
        unitInertia_ = fromBt(inertia);
        // The body is pointed at the new shape before the assignment below destroys the old one.
        b.body->setCollisionShape(shape.get());
        b.shape = std::move(shape);
        if (!b.colliders.empty()) {
            // These values hold for the whole body, so the first collider built, the one with the
            // lowest serial, decides them.
            const PhysicsMaterial3D& m = b.colliders[0]->material();
            b.body->setFriction(m.friction);
            b.body->setRestitution(m.restitution);
            b.body->setRollingFriction(m.rollingFriction);
        }
    }
    // Needed even when the old shape stands, because the body was taken out of the world above.
    applyBody();
}

void Rigidbody3D::applyBody() {
    typeDirty_ = false;
    if (!world_ || !isActiveAndEnabled()) return;
    BackendBody3D& b = *backend_;
    if (b.inWorld) world_->leave(b);
    const bool dynamic = isDynamic();
    // Bullet treats zero mass as immovable. The inertia is stored per kilogram, so a new mass
    // needs no new shape.
    b.body->setMassProps(dynamic ? mass_ : 0.0f, dynamic ? toBt(unitInertia_) * mass_ : btVector3(0, 0, 0));
    b.body->updateInertiaTensor();
    // Has to follow setMassProps(), which flags a massless body as static; a kinematic one needs
    // that flag cleared again. setGravity() inside also relies on the mass being set.
    applyType();
    const Transform& me = transform();
    placeBody(me.position(), me.rotation());
    rememberPose();
    // A body without a usable collider stays out of the world until one is attached.
    if (!b.colliders.empty()) world_->enter(b);
}

void Rigidbody3D::applyType() {
    btRigidBody& body = *backend_->body;
    int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (type_ == BodyType3D::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (type_ == BodyType3D::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
    body.setCollisionFlags(flags);
    if (type_ == BodyType3D::Kinematic) {
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // Forced, because the plain setter cannot leave DISABLE_DEACTIVATION. For the same reason
        // activate() below restarts the sleep timer without undoing that state.
        body.forceActivationState(allowSleep_ ? ACTIVE_TAG : DISABLE_DEACTIVATION);
        body.activate(true);
    }
    if (useGravity_ && type_ == BodyType3D::Dynamic) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        if (world_) body.setGravity(toBt(world_->gravity()));
    } else {
        // Without this flag Bullet would give a dynamic body the world's gravity again as it
        // joins.
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
}

void Rigidbody3D::markTypeDirty() {
    typeDirty_ = true;
    if (world_) world_->noteDirty();
}

void Rigidbody3D::setBodyType(BodyType3D type) {
    if (type == type_) return;
    type_ = type;
    btRigidBody& body = *backend_->body;
    // Old motion is dropped, so a body made dynamic again later starts from rest.
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.clearForces();
    // Bullet sorts bodies into static and moving ones as they join: out and in again.
    markTypeDirty();
}

// Passing false makes the body dynamic even if it was static.
void Rigidbody3D::setKinematic(bool kinematic) { setBodyType(kinematic ? BodyType3D::Kinematic : BodyType3D::Dynamic); }

void Rigidbody3D::setMass(float kg) {
    // The negated test also catches NaN. The new mass reaches Bullet at the next prepare().
    if (!(kg > 0) || !std::isfinite(kg))
        throw std::invalid_argument("Rigidbody3D mass must be above 0, got " + std::to_string(kg));
    mass_ = kg;
    markTypeDirty();
}

void Rigidbody3D::setCenterOfMass(Vec3 local) {
    requireFinite("centre of mass", local);
    centerOfMass_ = local;
    // Every piece is placed relative to this point, so the shape has to be made again.
    markShapeDirty();
}

void Rigidbody3D::setUseGravity(bool use) {
    useGravity_ = use;
    // Takes effect at once, and wakes a body that is not kinematic, so one resting asleep starts
    // to fall.
    applyType();
}

void Rigidbody3D::setLinearDamping(float share) {
    requireShare("linear damping", share);
    linearDamping_ = share;
    // Bullet sets both dampings together. The value is the share of velocity lost in a second: 0.5
    // halves it.
    backend_->body->setDamping(linearDamping_, angularDamping_);
}

void Rigidbody3D::setAngularDamping(float share) {
    requireShare("angular damping", share);
    angularDamping_ = share;
    backend_->body->setDamping(linearDamping_, angularDamping_);
}

void Rigidbody3D::setAllowSleep(bool allow) {
    allowSleep_ = allow;
    // A kinematic body must stay awake; the choice is kept and applyType() uses it once the type
    // changes.
    if (type_ != BodyType3D::Kinematic) backend_->body->forceActivationState(allow ? ACTIVE_TAG : DISABLE_DEACTIVATION);
}

Vec3 Rigidbody3D::velocity() const { return fromBt(backend_->body->getLinearVelocity()); }

void Rigidbody3D::setVelocity(Vec3 v) {
    // Checked before the type, so a bad value throws on any body, while a good one is ignored
    // unless the body is dynamic.
    requireFinite("velocity", v);
    if (!isDynamic()) return;
    btRigidBody& body = *backend_->body;
    body.setLinearVelocity(toBt(v));
    // Setting zero does not wake a sleeping body.
    if (v != Vec3{}) body.activate(true);
}

Vec3 Rigidbody3D::angularVelocity() const { return fromBt(backend_->body->getAngularVelocity()) * kRad2Deg; }

void Rigidbody3D::setAngularVelocity(Vec3 degreesPerSecond) {
    requireFinite("angular velocity", degreesPerSecond);
    if (!isDynamic()) return;
    btRigidBody& body = *backend_->body;
    // Degrees outside, radians inside Bullet: 180 goes in as about 3.14.
    body.setAngularVelocity(toBt(degreesPerSecond * kDeg2Rad));
    if (degreesPerSecond != Vec3{}) body.activate(true);
}

Vec3 Rigidbody3D::worldCenterOfMass() const { return fromBt(backend_->body->getCenterOfMassPosition()); }

Vec3 Rigidbody3D::pointVelocity(Vec3 worldPoint) const {
    // Adds spin to the linear velocity, with the arm in world axes: at 1 radian a second about +y,
    // a point 2 units along +x gains -2 along z.
    return fromBt(backend_->body->getVelocityInLocalPoint(toBt(worldPoint - worldCenterOfMass())));
}

Vec3 Rigidbody3D::position() const {
    if (!backend_->inWorld) return transform().position();
    const btTransform& t = backend_->body->getWorldTransform();
    // Undoes the shift made by placeBody(). With the centre of mass at (0, 1, 0) and a quarter
    // turn about +z, an object at x = 5 has its Bullet origin at 4, and 4 - (-1) gives 5 back.
    return fromBt(t.getOrigin()) - fromBt(t.getRotation()).rotate(centerOfMass_);
}

Quat Rigidbody3D::rotation() const {
    if (!backend_->inWorld) return transform().rotation();
    return fromBt(backend_->body->getWorldTransform().getRotation());
}

void Rigidbody3D::addForce(Vec3 force, ForceMode3D mode) {
    requireFinite("force", force);
    if (!isDynamic()) return;
    btRigidBody& body = *backend_->body;
    // An impulse changes the velocity at once, 10 on 2 kg adding 5, while forces add up and act
    // during the next step.
    if (mode == ForceMode3D::Impulse) body.applyCentralImpulse(toBt(force));
    else body.applyCentralForce(toBt(force));
    body.activate(true);
}

void Rigidbody3D::addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode3D mode) {
    requireFinite("force", force);
    requireFinite("point", worldPoint);
    if (!isDynamic()) return;
    btRigidBody& body = *backend_->body;
    // Measured from the centre of mass in world axes, so a push off centre also turns the body.
    const btVector3 arm = toBt(worldPoint - worldCenterOfMass());
    if (mode == ForceMode3D::Impulse) body.applyImpulse(toBt(force), arm);
    else body.applyForce(toBt(force), arm);
    body.activate(true);
}

void Rigidbody3D::addTorque(Vec3 torque, ForceMode3D mode) {
    requireFinite("torque", torque);
    if (!isDynamic()) return;
    btRigidBody& body = *backend_->body;
    // Torque is passed on as given; only angular velocity is converted from degrees.
    if (mode == ForceMode3D::Impulse) body.applyTorqueImpulse(toBt(torque));
    else body.applyTorque(toBt(torque));
    body.activate(true);
}

void Rigidbody3D::placeBody(Vec3 position, Quat rotation) {
    btRigidBody& body = *backend_->body;
    const Quat q = rotation.normalized();
    const btTransform t(toBt(q), toBt(position + q.rotate(centerOfMass_)));
    body.setWorldTransform(t);
    // Bullet reads a difference between the two poses as motion, so both are set.
    body.setInterpolationWorldTransform(t);
    // Refreshes the bounds now, so a query before the next step finds the body in its new place.
    if (world_ && backend_->inWorld) world_->backend().world->updateSingleAabb(&body);
}

void Rigidbody3D::teleport(Vec3 position, Quat rotation) {
    requireFinite("position", position);
    Transform& t = transform();
    t.setPosition(position);
    t.setRotation(rotation.normalized());
    btRigidBody& body = *backend_->body;
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.clearForces();
    // Reads the pose back from the transform, so the body and the remembered pose agree with what
    // it reports. Unlike an edit caught by syncFromTransform(), a teleport stops the body.
    placeBody(t.position(), t.rotation());
    rememberPose();
    if (world_ && backend_->inWorld) {
        // Contacts cached at the old place would otherwise still be there for the next step.
        world_->forgetContacts(*backend_);
        if (isDynamic()) body.activate(true);
    }
}

bool Rigidbody3D::isAwake() const { return backend_->inWorld && backend_->body->isActive(); }

void Rigidbody3D::wakeUp() {
    if (type_ != BodyType3D::Static) backend_->body->activate(true);
}

void Rigidbody3D::sleep() {
    btRigidBody& body = *backend_->body;
    // With sleep disallowed, Bullet would ignore the state change below, and the body would only
    // lose its speed.
    if (!isDynamic() || !allowSleep_) return;
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody3D::rememberPose() {
    const Transform& t = transform();
    // Read from the transform rather than the body, so rounding in its setters is not mistaken for
    // a game's edit.
    writtenPosition_ = t.position();
    writtenRotation_ = t.rotation();
}

void Rigidbody3D::syncFromTransform() {
    if (!backend_->inWorld) return;
    const Transform& t = transform();
    const Vec3 p = t.position();
    const Quat q = t.rotation();
    if (samePose(p, q, writtenPosition_, writtenRotation_)) return;
    // A game moved the transform: the body goes there, keeping its velocity.
    placeBody(p, q);
    writtenPosition_ = p;
    writtenRotation_ = q;
    if (isDynamic()) backend_->body->activate(true);
}

void Rigidbody3D::beforeStep() {
    const btRigidBody& body = *backend_->body;
    // The step replaces these with the velocities after any impact. The spin stays in radians
    // here, unlike angularVelocity().
    velocityBefore_ = fromBt(body.getLinearVelocity());
    spinBefore_ = fromBt(body.getAngularVelocity());
}

void Rigidbody3D::writeToTransform() {
    // Static and kinematic bodies follow their transforms, so nothing is written back for them; a
    // sleeping body has not moved.
    if (!backend_->inWorld || !isDynamic() || !backend_->body->isActive()) return;
    Transform& t = transform();
    t.setPosition(position());
    t.setRotation(rotation());
    rememberPose();
}

void Rigidbody3D::inspect(Inspector& out) const {
    out.field("velocity", velocity()).field("awake", isAwake()).field("kinematic", isKinematic());
}

}  // namespace fo
