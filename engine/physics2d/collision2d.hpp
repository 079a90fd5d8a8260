// What a collision callback is told. Seen from the receiver: `collider`, `rigidbody` and
// `gameObject` are the other side; normals point from the other collider into the
// receiver (a ball landing on a floor sees (0, 1)).
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/math.hpp"

namespace fo {

class Collider2D;
class Rigidbody2D;
class GameObject;

struct ContactPoint2D {
    Vec2 point;        // world position
    Vec2 normal;       // from the other collider into the receiver
    float separation;  // negative while overlapping
};

struct Collision2D {
    // Box2D keeps at most two points per touching pair of convex pieces.
    static constexpr int kMaxContacts = 2;

    Collider2D* collider = nullptr;        // the other collider
    Rigidbody2D* rigidbody = nullptr;      // its body; null for a collider without one
    GameObject* gameObject = nullptr;      // the other collider's object
    Collider2D* ownCollider = nullptr;     // the receiver's collider in this pair
    Rigidbody2D* ownRigidbody = nullptr;
    Vec2 normal;            // as the contact began
    Vec2 relativeVelocity;  // the other's velocity minus the receiver's, as the contact began
    std::array<ContactPoint2D, kMaxContacts> points{};
    int pointCount = 0;

    std::span<const ContactPoint2D> contacts() const { return {points.data(), static_cast<size_t>(pointCount)}; }
};

}  // namespace fo
