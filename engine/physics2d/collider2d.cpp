/*
 * Ties a collider to its Box2D fixtures and keeps them in step with its object. attach picks the
 * body to sit on, or creates a static one, lets buildShape fill it with fixtures and enters the
 * collider in the world. detach undoes the Box2D side without asking the world to remove the
 * collider, so refresh and rehome can run the two back to back; onDisable and the destructor do
 * the removal. A non-null body_ marks the attached state and implies that world_ is set.
 * syncFromTransform then follows later changes of layer and transform.
 */
#include "engine/physics2d/collider2d.hpp"

#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/runtime.hpp"
#include "engine/physics2d/internal/box2d_access.hpp"
#include "engine/physics2d/internal/fixture_builder.hpp"
#include "engine/physics2d/internal/physics_units.hpp"
#include "engine/physics2d/layers2d.hpp"
#include "engine/physics2d/physics_world2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"

namespace fo {

namespace {

constexpr size_t kNotListed = static_cast<size_t>(-1);

// Leaves scale out because a Box2D body has none; the object's scale ends up in the shape instead.
Affine2 poseOf(const Transform& t) { return Affine2::trs(t.position2D(), t.rotationZ(), {1, 1}); }

bool nearlyEqual(const Affine2& x, const Affine2& y) {
    // A child riding a moving parent picks up rounding noise; only a real move counts.
    constexpr float e = 1e-4f;
    return std::fabs(x.a - y.a) < e && std::fabs(x.b - y.b) < e && std::fabs(x.c - y.c) < e &&
           std::fabs(x.d - y.d) < e && std::fabs(x.tx - y.tx) < e && std::fabs(x.ty - y.ty) < e;
}

}  // namespace

Collider2D::~Collider2D() {
    // Normally gone in onDisable; a collider torn down without one leaves quietly.
    detach();
    // The world must still exist here or have called forgetWorld first, which clears both values
    // tested.
    if (world_ && worldIndex != kNotListed) world_->remove(*this, false);
}

void Collider2D::onEnable() { attach(); }

void Collider2D::onDisable() {
    if (!world_) return;
    bool listed = worldIndex != kNotListed;
    detach();
    // Callbacks queued under the old number are now stale. A refresh does not pass through here,
    // so callbacks queued before a rebuild stay deliverable.
    ++membership_;
    if (listed) world_->remove(*this, true);
}

Rigidbody2D* Collider2D::nearestBody() const {
    for (const GameObject* g = &gameObject(); g; g = g->parent()) {
        for (Rigidbody2D* rb : g->getComponents<Rigidbody2D>()) {
            if (!rb->isActiveAndEnabled()) continue;
            // The body may not have been made yet, so it is requested here; a Rigidbody2D that
            // still has none is passed over and the search goes on upwards.
            rb->ensureBody();
            if (rb->body()) return rb;
        }
    }
    return nullptr;
}

Affine2 Collider2D::worldAffine() const { return transform().worldMatrix().toAffine2(); }

void Collider2D::attach() {
    if (body_ || !isActiveAndEnabled()) return;
    if (!world_) world_ = runtime().findSystem<PhysicsWorld2D>();
    if (!world_) {
        log().error(typeName() + " on " + gameObject().path() + ": the runtime has no PhysicsWorld2D system");
        return;
    }
    int layer = gameObject().layer;
    // The unclamped value is kept so that syncLayer sees no change next time: an object on layer
    // 40 is reported once, not every step.
    rawLayer_ = layer;
    layer_ = layer >= 0 && layer < Layers2D::kCount ? layer : Layers2D::kDefault;
    if (layer_ != layer)
        log().error(typeName() + " on " + gameObject().path() + ": layer " + std::to_string(layer) +
                    " is outside 0..31; it collides as layer 0");

    Rigidbody2D* rb = nearestBody();
    Affine2 bodyPose;
    if (rb) {
        body_ = rb->body();
        rigidbody_ = rb;
        ownsBody_ = false;
        bodyPose = poseOf(rb->transform());
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = phys::toB2(transform().position2D());
        def.angle = phys::toB2Angle(transform().rotationZ());
        body_ = phys::handle(phys::box(*world_).CreateBody(&def));
        ownsBody_ = true;
        bodyPose = poseOf(transform());
    }
    b2FixtureDef def;
    def.friction = material_.friction;
    def.restitution = material_.bounciness;
    def.isSensor = trigger_;
    def.density = 0;  // the body sets densities so its mass comes out exact
    // Leads from a fixture back to its collider, so the fixtures must be gone before this object
    // is.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    // Maps collider units into body space with scale kept. With the body at (2, 0) and an
    // unrotated collider at (3, 0) scaled by 2, local point (1, 0) is (5, 0) in the world and (3,
    // 0) on the body.
    FixtureBuilder builder(*phys::box(body_), def, bodyPose.inverse() * worldAffine(), fixtures_);
    buildShape(builder);
    if (builder.skipped() > 0)
        log().error(typeName() + " on " + gameObject().path() + ": " + std::to_string(builder.skipped()) +
                    " piece(s) too small for the physics at this scale were left out");
    onAnotherObject_ = rb && &rb->gameObject() != &gameObject();
    bodyListeners_.forget();  // perhaps another body, perhaps a new object at an old address
    if (rb) {
        rb->attachCollider(*this);
        rb->updateMass();
    }
    // After a refresh the collider is still listed when it gets here, so add has to cope with a
    // repeat.
    world_->add(*this);
    if (watchesItself()) world_->watch(*this);
    // Comes after ownsBody_ and onAnotherObject_ are settled, since they choose which pose is
    // stored.
    rememberPose();
}

void Collider2D::detach() {
    if (!body_) return;
    world_->unwatch(*this);
    if (ownsBody_) {
        // Destroying a body destroys its fixtures too. A shared body stays, so in the other branch
        // only this collider's own fixtures are taken off.
        phys::box(*world_).DestroyBody(phys::box(body_));
    } else {
        for (b2Fixture* f : phys::boxed(fixtures_)) phys::box(body_)->DestroyFixture(f);
        if (rigidbody_) {
            // Leaves the body's list before the mass is updated, the reverse of attach.
            rigidbody_->detachCollider(*this);
            rigidbody_->updateMass();
        }
    }
    fixtures_.clear();
    body_ = nullptr;
    rigidbody_ = nullptr;
    ownsBody_ = false;
    onAnotherObject_ = false;
}

// For a body that goes away by itself: drops the pointers without a single Box2D call, but keeps
// world_ and the listing so that attach can run again.
void Collider2D::forgetBody() {
    if (world_) world_->unwatch(*this);
    fixtures_.clear();
    body_ = nullptr;
    rigidbody_ = nullptr;
    ownsBody_ = false;
    onAnotherObject_ = false;
}

// Does not call the world, not even to unwatch. Afterwards detach and the destructor find nothing
// to undo, and the next attach looks the world up afresh.
void Collider2D::forgetWorld() {
    fixtures_.clear();
    body_ = nullptr;
    rigidbody_ = nullptr;
    ownsBody_ = false;
    onAnotherObject_ = false;
    world_ = nullptr;
    worldIndex = kNotListed;
    watchIndex = kNotListed;
}

void Collider2D::rehome() {
    // A static shape of its own has a null rigidbody_, so it stays put while no body is found and
    // moves as soon as one appears above it.
    if (body_ && nearestBody() != rigidbody_) {
        detach();
        attach();
    }
}

void Collider2D::refresh() {
    if (!body_) return;
    detach();
    attach();
}

void Collider2D::shapeChanged() { refresh(); }

Affine2 Collider2D::relativeToBody() const { return poseOf(rigidbody_->transform()).inverse() * worldAffine(); }

void Collider2D::rememberPose() {
    if (ownsBody_) {
        builtPosition_ = transform().position();
        builtRotation_ = transform().rotation();
    } else if (onAnotherObject_) {
        builtRelative_ = relativeToBody();
    }
}

void Collider2D::syncLayer() {
    int layer = gameObject().layer;
    if (layer == rawLayer_ || !body_) return;
    rawLayer_ = layer;
    layer_ = layer >= 0 && layer < Layers2D::kCount ? layer : Layers2D::kDefault;
    if (layer_ != layer)
        log().error(typeName() + " on " + gameObject().path() + ": layer " + std::to_string(layer) +
                    " is outside 0..31; it collides as layer 0");
    // Box2D does not notice a changed filter result by itself; layer_ must already hold the new
    // value when the pairs are filtered again.
    for (b2Fixture* f : phys::boxed(fixtures_)) f->Refilter();
}

void Collider2D::syncFromTransform() {
    if (!body_) return;
    syncLayer();
    if (ownsBody_) {
        Vec3 p = transform().position();
        Quat q = transform().rotation();
        if (!(p == builtPosition_) || q.x != builtRotation_.x || q.y != builtRotation_.y || q.z != builtRotation_.z ||
            q.w != builtRotation_.w) {
            // Moving the static body is enough, with no rebuild. Scale is not compared in this
            // branch, so a scale change needs refresh().
            phys::box(body_)->SetTransform(phys::toB2(p.xy()), phys::toB2Angle(eulerZ(q)));
            builtPosition_ = p;
            builtRotation_ = q;
        }
    } else if (onAnotherObject_) {
        // Compares with the pose at the last build, not the last step, so slow drift adds up: at
        // 0.00004 a step, the third step reaches 0.00012 and rebuilds. The matrix includes scale,
        // so resizing the child rebuilds as well.
        if (!nearlyEqual(relativeToBody(), builtRelative_)) refresh();
    }
}

void Collider2D::setOffset(Vec2 offset) {
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y))
        throw std::invalid_argument(typeName() + " offset must be finite");
    offset_ = offset;
    shapeChanged();
}

void Collider2D::setTrigger(bool trigger) {
    // Setting the same value again must not cost a rebuild.
    if (trigger_ == trigger) return;
    trigger_ = trigger;
    shapeChanged();
}

void Collider2D::setMaterial(const PhysicsMaterial2D& material) {
    // Checked before the assignment, so a material that is refused with an exception leaves the
    // old one in place.
    material.validate(typeName().c_str());
    material_ = material;
    shapeChanged();
}

Rect Collider2D::bounds() const {
    if (fixtures_.empty()) {
        Vec2 p = transform().position2D();
        return {p.x, p.y, 0, 0};
    }
    b2AABB box{{0, 0}, {0, 0}};
    bool first = true;
    for (b2Fixture* f : phys::boxed(fixtures_)) {
        // The fixture's own box is swept over the last step; this one is tight.
        for (int c = 0; c < f->GetShape()->GetChildCount(); ++c) {
            b2AABB piece;
            f->GetShape()->ComputeAABB(&piece, phys::box(body_)->GetTransform(), c);
            // The first piece replaces the zero box. Combining with it would pull in the world
            // origin: a piece from (5, 5) to (6, 6) would give a box from (0, 0) to (6, 6).
            if (first) {
                box = piece;
                first = false;
            } else {
                box.Combine(piece);
            }
        }
    }
    Vec2 lo = phys::fromB2(box.lowerBound), hi = phys::fromB2(box.upperBound);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Collider2D::overlapPoint(Vec2 worldPoint) const {
    b2Vec2 p = phys::toB2(worldPoint);
    // Box2D's edge and chain shapes contain no points, so fixtures of those kinds do not match
    // here. Triggers do count.
    for (b2Fixture* f : phys::boxed(fixtures_))
        if (f->TestPoint(p)) return true;
    return false;
}

void Collider2D::inspect(Inspector& out) const {
    out.field("offset", offset_)
        .field("isTrigger", trigger_)
        .field("friction", material_.friction)
        .field("bounciness", material_.bounciness)
        .field("inWorld", isInWorld())
        .field("attachedTo", rigidbody_ ? rigidbody_->gameObject().path() : std::string());
}

}  // namespace fo
