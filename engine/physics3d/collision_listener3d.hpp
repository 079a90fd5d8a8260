// What a component implements to hear about 3D contacts: derive from it next to Component
// (class Pin : public Component, public CollisionListener3D) and override what you need.
// The world looks for listeners among the components of a collider's object (and of its
// body's object, for a collider on a child). Callbacks arrive after the step, never inside
// it, in an order fixed by when the colliders joined the world, so they may change
// anything and a run stays the same for the same inputs.
#pragma once

namespace fo {

struct Collision3D;

class CollisionListener3D {
public:
    virtual ~CollisionListener3D() = default;

    // Two colliders began to touch during the last step.
    virtual void onCollisionEnter3D(const Collision3D&) {}
    // They stopped touching (or one of them left the world).
    virtual void onCollisionExit3D(const Collision3D&) {}
};

}  // namespace fo
