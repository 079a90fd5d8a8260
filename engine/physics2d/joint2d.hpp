// The common base of the 2D joints. A joint sits on an object with a Rigidbody2D and ties
// that body to `connectedBody`, or to a fixed point in the world when there is none.
// Anchors are in each object's local units (a world point for the world). The Box2D joint
// is made once both bodies exist, and goes with either of them: a deactivated partner
// reconnects when it comes back; a destroyed one leaves the joint broken.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/physics2d/backend_handles2d.hpp"

namespace fo {

class PhysicsWorld2D;
class Rigidbody2D;

class Joint2D : public Component {
public:
    ~Joint2D() override;

    Rigidbody2D* connectedBody() const;
    // Null ties the body to the world.
    void setConnectedBody(Rigidbody2D* body);
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 localPoint);
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    // Setting it turns auto-configuration off.
    void setConnectedAnchor(Vec2 point);
    // When on, the connected anchor is placed where the anchor is each time the joint is made.
    bool autoConfigureConnectedAnchor() const { return autoConnectedAnchor_; }
    void setAutoConfigureConnectedAnchor(bool on);
    // Whether the two joined bodies still collide with each other.
    bool enableCollision() const { return enableCollision_; }
    void setEnableCollision(bool on);

    bool isConnected() const { return joint_ != nullptr; }
    // The connected body was destroyed: this joint will not connect again.
    bool isBroken() const { return broken_; }
    Rigidbody2D* attachedRigidbody() const;
    // What the joint does to hold the body, over the last step (N and N m).
    Vec2 reactionForce(float dt) const;
    float reactionTorque(float dt) const;

    void onEnable() final;
    void onDisable() final;
    void inspect(Inspector& out) const override;

    // Engine internals.
    void join();
    void tryConnect();
    void disconnect();
    void forgetWorld();
    size_t worldIndex = static_cast<size_t>(-1);

protected:
    explicit Joint2D(bool autoConnectedAnchor) : autoConnectedAnchor_(autoConnectedAnchor) {}

    // What a joint type needs to make its Box2D joint. Box2D's body A is the connected body
    // (or the ground), body B is this object's body, so angles read as ours relative to it.
    // Defined inside the module (internal/joint_ends2d.hpp): the world, both bodies and
    // both anchors in the backend's terms.
    struct Ends;
    virtual BackendJoint2D* make(const Ends& ends) = 0;
    // Joints that pull toward a point rather than a body do not use connectedBody.
    virtual bool usesConnectedBody() const { return true; }
    // Settings that Box2D cannot change on a live joint rebuild it.
    void rebuild();
    BackendJoint2D* joint() const { return joint_; }

private:
    PhysicsWorld2D* world_ = nullptr;
    BackendJoint2D* joint_ = nullptr;
    Handle<Rigidbody2D> connected_;
    bool wantsConnected_ = false;
    bool broken_ = false;
    bool complained_ = false;
    Vec2 anchor_;
    Vec2 connectedAnchor_;
    bool autoConnectedAnchor_;
    bool enableCollision_ = false;
};

}  // namespace fo
