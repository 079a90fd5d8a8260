// Box2D only makes contacts when one of the two bodies is dynamic, but a trigger must also
// notice a kinematic body (a paddle sweeping through a goal zone) and a kinematic trigger
// must notice static shapes and other kinematic bodies. After each step this finds those
// pairs itself: every trigger on a non-dynamic body asks the broad-phase for what lies in
// its box, and b2TestOverlap decides.
#pragma once

#include <box2d/box2d.h>

#include <vector>

namespace fo {

class Collider2D;
class ContactTracker;
class Layers2D;

class TriggerOverlaps {
public:
    void scan(b2World& world, const std::vector<Collider2D*>& colliders, const Layers2D& layers, ContactTracker& tracker);
};

}  // namespace fo
