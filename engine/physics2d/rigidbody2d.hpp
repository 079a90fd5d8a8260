// A body the world simulates. It follows its Transform: a game that writes the transform
// moves (teleports) the body, and after each step the body writes its pose back (x, y and
// the z rotation). Colliders on this object and on children without a nearer body are
// its shape. Settings may be made before the body exists; they apply when it is created.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/physics2d/backend_handles2d.hpp"

namespace fo {

class PhysicsWorld2D;
class Collider2D;

enum class BodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    BodyType2D bodyType() const { return type_; }
    void setBodyType(BodyType2D type);
    bool isDynamic() const { return type_ == BodyType2D::Dynamic; }
    bool isKinematic() const { return type_ == BodyType2D::Kinematic; }

    // Kilograms. The colliders' density is chosen so the body weighs exactly this.
    float mass() const { return mass_; }
    void setMass(float kg);
    float inertia() const;
    Vec2 worldCenterOfMass() const;

    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    // Velocity damping (Box2D's linear and angular damping), per second.
    float linearDrag() const { return linearDrag_; }
    void setLinearDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    // Velocity of a world point fixed to the body.
    Vec2 pointVelocity(Vec2 worldPoint) const;

    // The body's pose (the transform's between steps).
    Vec2 position() const;
    float rotation() const;  // degrees

    void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    // Newton metres (an impulse: N m s), counter-clockwise.
    void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // For kinematic bodies: over the next step, travel to `target` (a velocity that gets
    // there in one step, then back to the velocity it had), pushing what is in the way.
    void movePosition(Vec2 target);
    void moveRotation(float degrees);

    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool freeze);
    bool freezePositionX() const { return freezeX_; }
    bool freezePositionY() const { return freezeY_; }
    // A frozen axis keeps the coordinate it has now (or is later given by a transform write).
    void setFreezePosition(bool x, bool y);

    bool isAwake() const;
    void wakeUp();
    void sleep();
    bool allowSleep() const { return allowSleep_; }
    void setAllowSleep(bool allow);
    // Continuous collision against other moving bodies, for fast small things (a puck, a knife).
    bool isBullet() const { return bullet_; }
    void setBullet(bool bullet);
    // A body that is not simulated keeps its place and touches nothing.
    bool simulated() const { return simulated_; }
    void setSimulated(bool simulated);

    void onEnable() override;
    void onDisable() override;
    void inspect(Inspector& out) const override;

    // Engine internals: the world and the colliders talk to the body through these.
    BackendBody2D* body() const { return body_; }
    void ensureBody();
    void removeBody();
    void forgetWorld();
    void attachCollider(Collider2D& c);
    void detachCollider(Collider2D& c);
    void updateMass();
    // A transform a game wrote since the last step teleports the body.
    void syncFromTransform();
    // Kinematic moves and frozen axes, just before the world steps.
    void beforeStep(float dt);
    void afterStep();
    size_t worldIndex = static_cast<size_t>(-1);

private:
    void captureFrozenCoordinates();
    void rememberPose();

    // Read every step for every body, so kept together at the front.
    BackendBody2D* body_ = nullptr;
    // The pose we last wrote to the transform; anything else there is a game's teleport.
    Vec3 writtenPosition_;
    Quat writtenRotation_;
    // The body's pose when we last wrote it out, so a body at rest costs one comparison.
    Vec2 bodyPosition_{0, 0};
    float bodyAngle_ = 0;
    int layerSeen_ = 0;  // the object's layer, watched for its colliders on this object
    bool freezeX_ = false, freezeY_ = false;
    bool movePending_ = false;  // moveTarget_ or rotateTarget_ is set
    bool restoreVelocity_ = false;

    PhysicsWorld2D* world_ = nullptr;
    std::vector<Collider2D*> colliders_;
    BodyType2D type_ = BodyType2D::Dynamic;
    float mass_ = 1;
    float gravityScale_ = 1;
    float linearDrag_ = 0;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    bool allowSleep_ = true;
    bool bullet_ = false;
    bool simulated_ = true;
    Vec2 frozenCoord_;

    // Until the body exists, what a game asks of it waits here.
    Vec2 pendingVelocity_;
    float pendingAngularVelocity_ = 0;  // radians per second
    Vec2 pendingForce_, pendingImpulse_;
    float pendingTorque_ = 0, pendingAngularImpulse_ = 0;

    // Kinematic moves for the next step, and the velocity to return to after it.
    std::optional<Vec2> moveTarget_;
    std::optional<float> rotateTarget_;  // degrees
    Vec2 savedVelocity_{0, 0};
    float savedAngularVelocity_ = 0;
};

}  // namespace fo
