// Lets presses land on objects with 2D colliders: every active collider (triggers too, but
// not on an unsimulated body) whose shape contains the pointer's world point is a hit. Nearer objects (lower z) are on top; among equals the
// later one in the hierarchy wins, as it is drawn later.
#pragma once

#include "engine/input/pointer_raycaster.hpp"

namespace fo {

class PhysicsWorld2D;

class ColliderPointerRaycaster : public PointerRaycaster {
public:
    explicit ColliderPointerRaycaster(PhysicsWorld2D& world) : world_(world) {}
    void raycast(const PointerRay& ray, std::vector<PointerHit>& hits) override;

private:
    PhysicsWorld2D& world_;
};

}  // namespace fo
