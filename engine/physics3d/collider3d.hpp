// The common base of the 3D colliders. A collider is a shape on the nearest Rigidbody3D of
// its object or a parent; without one it is a static shape of its own that follows its
// transform. Sizes are in the object's local units, scaled by its lossy scale when the
// shape is built; setters rebuild it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/physics3d/backend_handles3d.hpp"
#include "engine/physics3d/physics_material3d.hpp"

namespace fo {

class PhysicsWorld3D;
class Rigidbody3D;

// A collider's shape in its own units, as the backend is asked to build it.
struct ShapeDesc3D {
    enum class Kind { Sphere, Box, Capsule, ConvexHull };
    Kind kind = Kind::Sphere;
    float radius = 0.5f;           // sphere, capsule
    Vec3 halfExtents{0.5f, 0.5f, 0.5f};  // box
    float height = 2;              // capsule: end to end, along local y
    std::vector<Vec3> points;      // convex hull
};

class Collider3D : public Component {
public:
    Collider3D();
    ~Collider3D() override;

    // The shape's middle in the object's local units.
    Vec3 center() const { return center_; }
    void setCenter(Vec3 center);
    const PhysicsMaterial3D& material() const { return material_; }
    void setMaterial(const PhysicsMaterial3D& material);

    // Null when the collider is a static shape of its own (or not in the world).
    Rigidbody3D* attachedRigidbody() const { return rigidbody_; }
    bool isInWorld() const { return inWorld_; }
    // Order of joining the world: contacts are reported in it.
    uint64_t serial() const { return serial_; }
    // Goes up whenever the shape, its size or its centre changes.
    uint64_t shapeRevision() const { return revision_; }

    void onEnable() final;
    void onDisable() final;
    void inspect(Inspector& out) const override;

    virtual ShapeDesc3D describe() const = 0;

    // Engine internals.
    BackendBody3D* ownBody() const { return ownBody_.get(); }
    // Finds its body (or makes its own static one) before the next step.
    void markDirty();
    bool dirty() const { return dirty_; }
    void resolve();
    void forgetBody() { rigidbody_ = nullptr; }
    void forgetWorld();
    void syncFromTransform();
    size_t worldIndex = static_cast<size_t>(-1);

protected:
    // Setters call this: the shape is made again.
    void shapeChanged();

private:
    void buildOwnBody();
    void dropOwnBody();

    PhysicsWorld3D* world_ = nullptr;
    Rigidbody3D* rigidbody_ = nullptr;
    std::unique_ptr<BackendBody3D> ownBody_;
    Vec3 center_{0, 0, 0};
    PhysicsMaterial3D material_;
    uint64_t serial_ = 0;
    uint64_t revision_ = 0;
    bool dirty_ = true;
    bool inWorld_ = false;
    Vec3 writtenPosition_;
    Quat writtenRotation_;
};

}  // namespace fo
