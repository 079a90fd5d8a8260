// What a 3D collision callback is told. Seen from the receiver: `collider`, `rigidbody` and
// `gameObject` are the other side; the normal points from the other collider into the
// receiver (a ball landing on a floor sees (0, 1, 0)).
#pragma once

#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

namespace fo {

class Collider3D;
class Rigidbody3D;

struct Collision3D {
    Collider3D* collider = nullptr;     // the other collider
    Rigidbody3D* rigidbody = nullptr;   // its body; null for a static collider
    GameObject* gameObject = nullptr;   // the other collider's object
    Collider3D* ownCollider = nullptr;  // the receiver's collider in this pair
    Rigidbody3D* ownRigidbody = nullptr;
    Vec3 point;             // world position of the deepest contact point
    Vec3 normal;            // from the other collider into the receiver
    Vec3 relativeVelocity;  // the other's velocity minus the receiver's at the point, before the step

    // The other object's tag ("Wall", "Pin", ...).
    bool compareTag(std::string_view tag) const { return gameObject && gameObject->tag == tag; }
};

}  // namespace fo
