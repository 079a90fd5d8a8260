// The common base of the 2D colliders. A collider is a shape on the nearest Rigidbody2D of
// its object or a parent; without one it is a static shape of its own that follows its
// transform. Sizes are in the object's local units, scaled by its lossy scale when the
// shape is built; setters rebuild, and refresh() rebuilds after a scale change.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/physics2d/backend_handles2d.hpp"
#include "engine/physics2d/collider_shape2d.hpp"
#include "engine/physics2d/listener_cache2d.hpp"
#include "engine/physics2d/physics_material2d.hpp"

namespace fo {

class PhysicsWorld2D;
class Rigidbody2D;
class FixtureBuilder;

class Collider2D : public Component {
public:
    Collider2D() = default;
    ~Collider2D() override;

    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    const PhysicsMaterial2D& material() const { return material_; }
    void setMaterial(const PhysicsMaterial2D& material);

    // Null when the collider is a static shape of its own (or not in the world).
    Rigidbody2D* attachedRigidbody() const { return rigidbody_; }
    // World-space box around the shape; a zero box at the transform when not in the world.
    Rect bounds() const;
    bool overlapPoint(Vec2 worldPoint) const;
    // Rebuilds the shape from the current sizes, offset and scale.
    void refresh();
    bool isInWorld() const { return body_ != nullptr; }
    // Which shape this is (a circle, a box, ...).
    virtual ColliderShape2D shapeKind() const = 0;

    void onEnable() final;
    void onDisable() final;
    void inspect(Inspector& out) const override;

    // Engine internals.
    BackendBody2D* body() const { return body_; }
    const std::vector<BackendFixture2D*>& fixtures() const { return fixtures_; }
    void attach();
    void detach();
    void forgetBody();
    void forgetWorld();
    // Moves onto the nearest body when that is no longer the one it is on.
    void rehome();
    // The body it is on belongs to a parent object (a turret on a tank).
    bool bodyOnAnotherObject() const { return onAnotherObject_; }
    // A static shape of its own, or a shape on a parent's body, follows its own transform
    // and layer each step; a shape on its own object's body is followed by that body.
    bool watchesItself() const { return ownsBody_ || onAnotherObject_; }
    // Follows what a game changed since the last step: the layer, the transform.
    void syncFromTransform();
    // Picks up a change of the object's layer.
    void syncLayer();
    int filterLayer() const { return layer_; }
    // Bumped each time the collider leaves the world: a callback queued for an earlier stay
    // in the world is not delivered after it came back.
    uint32_t membership() const { return membership_; }
    size_t worldIndex = static_cast<size_t>(-1);
    size_t watchIndex = static_cast<size_t>(-1);
    // Who hears this collider's contacts: the listeners on its own object, and on its
    // body's object when that is another one.
    ListenerCache2D& ownListeners() { return ownListeners_; }
    ListenerCache2D& bodyListeners() { return bodyListeners_; }

protected:
    // Adds the shape in this collider's local units (offset included) to the builder.
    virtual void buildShape(FixtureBuilder& builder) const = 0;
    // Rebuilds when already in the world; setters call this after validating.
    void shapeChanged();

private:
    Rigidbody2D* nearestBody() const;
    Affine2 worldAffine() const;
    Affine2 relativeToBody() const;
    void rememberPose();
    PhysicsWorld2D* world_ = nullptr;
    Rigidbody2D* rigidbody_ = nullptr;
    BackendBody2D* body_ = nullptr;
    bool ownsBody_ = false;
    bool onAnotherObject_ = false;
    std::vector<BackendFixture2D*> fixtures_;
    Vec2 offset_;
    bool trigger_ = false;
    PhysicsMaterial2D material_;
    int layer_ = 0;     // the layer the filter uses (always 0..31)
    int rawLayer_ = 0;  // the object's layer when last looked at
    uint32_t membership_ = 0;
    ListenerCache2D ownListeners_, bodyListeners_;
    // Where the shape was built from: our own static body's pose, or our pose relative to
    // the body we are on when that body is on another object.
    Vec3 builtPosition_;
    Quat builtRotation_;
    Affine2 builtRelative_;
};

}  // namespace fo
