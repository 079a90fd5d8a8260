// What the world's ray casts and overlap tests return and how they are narrowed down.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/math.hpp"
#include "engine/physics2d/collider_shape2d.hpp"
#include "engine/physics2d/layers2d.hpp"

namespace fo {

class Collider2D;
class Rigidbody2D;
class GameObject;

struct QueryFilter2D {
    uint32_t layerMask = Layers2D::kAllLayers;
    // Trigger zones are usually not what a ray or a probe is looking for.
    bool includeTriggers = false;
};

// A ray hit. The pointers are valid until the end of the frame (destruction is deferred).
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Vec2 point;
    Vec2 normal;         // zero for a point query; against the ray when it starts inside
    float distance = 0;  // from the origin
    float fraction = 0;  // distance / max distance

    explicit operator bool() const { return collider != nullptr; }
    GameObject* gameObject() const;
};

// A collider an overlap found, told as the query saw it: its shape kind, its object's tag and
// whether it was active and enabled. The pointer is valid until the end of the frame.
struct OverlapHit2D {
    Collider2D* collider = nullptr;
    ColliderShape2D shape = ColliderShape2D::Circle;
    std::string tag;
    bool enabled = false;
    bool isTrigger = false;
};

// A ray with no stated reach goes this far: further than any of our arenas, short enough
// for Box2D's tree walk to stay exact in float.
inline constexpr float kUnlimitedRayDistance = 10000.0f;

}  // namespace fo
