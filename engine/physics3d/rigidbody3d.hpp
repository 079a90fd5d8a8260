// A body the 3D world simulates. It follows its Transform: a game that writes the
// transform moves the body there (keeping its velocity), and after each step the body writes
// its pose back. The colliders on this object, and on children without a nearer body, are
// its shape, placed as they stand when the shape is built (again whenever one joins or
// leaves). Settings may be made before the body is in the world; they apply when it is.
//
// While its object is inactive the body is out of the world: it neither moves nor touches
// anything, and keeps its velocity. A pose written to the transform meanwhile is where it
// comes back.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/physics3d/backend_handles3d.hpp"

namespace fo {

class PhysicsWorld3D;
class Collider3D;

enum class BodyType3D { Dynamic, Kinematic, Static };
enum class ForceMode3D {
    Force,    // newtons, spread over the next step
    Impulse,  // newton seconds, at once
};

class Rigidbody3D : public Component {
public:
    Rigidbody3D();
    ~Rigidbody3D() override;

    BodyType3D bodyType() const { return type_; }
    void setBodyType(BodyType3D type);
    bool isDynamic() const { return type_ == BodyType3D::Dynamic; }
    // A kinematic body is neither moved by the world nor pushed by anything; it moves only
    // where the game puts it, and pushes what is in the way. Switching back makes it a
    // dynamic body at rest where it stands.
    bool isKinematic() const { return type_ == BodyType3D::Kinematic; }
    void setKinematic(bool kinematic);

    // Kilograms; must be above 0.
    float mass() const { return mass_; }
    void setMass(float kg);
    // In the object's local units: where the body balances (a pin's sits low).
    Vec3 centerOfMass() const { return centerOfMass_; }
    void setCenterOfMass(Vec3 local);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use);
    // The share of the velocity (and of the spin) lost each second, 0..1.
    float linearDamping() const { return linearDamping_; }
    void setLinearDamping(float share);
    float angularDamping() const { return angularDamping_; }
    void setAngularDamping(float share);

    // World units per second. Written between steps, it is the velocity the next step
    // starts from, whatever the last step's contacts did.
    Vec3 velocity() const;
    void setVelocity(Vec3 v);
    // Degrees per second about each world axis.
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 degreesPerSecond);
    // Velocity of a world point fixed to the body.
    Vec3 pointVelocity(Vec3 worldPoint) const;

    // The body's pose: its object's origin and rotation (the transform's between steps).
    Vec3 position() const;
    Quat rotation() const;

    void addForce(Vec3 force, ForceMode3D mode = ForceMode3D::Force);
    void addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode3D mode = ForceMode3D::Force);
    // Newton metres (an impulse: N m s) about the world axes.
    void addTorque(Vec3 torque, ForceMode3D mode = ForceMode3D::Force);

    // Puts the body (and its object) at a pose at rest: both velocities zero, and the
    // contacts it had forgotten, so nothing of where it was acts where it is.
    void teleport(Vec3 position, Quat rotation);

    bool isAwake() const;
    void wakeUp();
    void sleep();
    bool allowSleep() const { return allowSleep_; }
    void setAllowSleep(bool allow);

    void onEnable() override;
    void onDisable() override;
    void inspect(Inspector& out) const override;

    // Engine internals: the world and the colliders talk to the body through these.
    BackendBody3D* backend() const { return backend_.get(); }
    const std::vector<Collider3D*>& colliders() const { return colliders_; }
    void attachCollider(Collider3D& c);
    void detachCollider(Collider3D& c);
    // The shape is made again before the next step (or query).
    void markShapeDirty();
    bool shapeDirty() const { return shapeDirty_; }
    bool typeDirty() const { return typeDirty_; }
    void buildShape();
    // Mass, type and gravity onto the Bullet body, which leaves the world and joins it again.
    void applyBody();
    // A transform a game wrote since the last step moves the body.
    void syncFromTransform();
    void beforeStep();
    void writeToTransform();
    void forgetWorld();
    void removeFromWorld();
    Vec3 velocityBeforeStep() const { return velocityBefore_; }
    Vec3 spinBeforeStep() const { return spinBefore_; }  // radians per second
    Vec3 worldCenterOfMass() const;
    size_t worldIndex = static_cast<size_t>(-1);

private:
    void applyType();
    void markTypeDirty();
    void rememberPose();
    void placeBody(Vec3 position, Quat rotation);

    std::unique_ptr<BackendBody3D> backend_;
    PhysicsWorld3D* world_ = nullptr;
    std::vector<Collider3D*> colliders_;
    BodyType3D type_ = BodyType3D::Dynamic;
    float mass_ = 1;
    Vec3 centerOfMass_{0, 0, 0};
    bool useGravity_ = true;
    float linearDamping_ = 0;
    float angularDamping_ = 0.05f;
    bool allowSleep_ = true;
    bool shapeDirty_ = true;
    bool typeDirty_ = false;
    // What the shape was made from: the colliders, their shapes' revisions and their poses.
    struct ShapeKey {
        const Collider3D* collider;
        uint64_t revision;
        Vec3 at;
        Quat turn;
        Vec3 scale;
        bool operator==(const ShapeKey& o) const {
            return collider == o.collider && revision == o.revision && at == o.at && turn.x == o.turn.x &&
                   turn.y == o.turn.y && turn.z == o.turn.z && turn.w == o.turn.w && scale == o.scale;
        }
    };
    std::vector<ShapeKey> builtFrom_;
    // The shape's inertia for one kilogram.
    Vec3 unitInertia_{0.1f, 0.1f, 0.1f};
    // The pose we last wrote to the transform; anything else there is a game's move.
    Vec3 writtenPosition_;
    Quat writtenRotation_;
    Vec3 velocityBefore_, spinBefore_;
};

}  // namespace fo
