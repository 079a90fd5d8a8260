// Inside the physics module only: what the opaque handles of the public headers are. A
// handle is Box2D's own pointer under another name, converted back before every use and
// never read through, so the round trip gives the very pointer Box2D made.
#pragma once

#include <box2d/box2d.h>

#include <memory>
#include <ranges>
#include <vector>

#include "engine/physics2d/backend_handles2d.hpp"
#include "engine/physics2d/internal/contact_dispatcher.hpp"
#include "engine/physics2d/internal/contact_listener2d.hpp"
#include "engine/physics2d/internal/contact_tracker.hpp"
#include "engine/physics2d/internal/trigger_overlaps.hpp"
#include "engine/physics2d/physics_world2d.hpp"

namespace fo {

// The world's Box2D side: its world, the callbacks that write contacts down and the books
// kept of them until they are delivered.
struct PhysicsWorld2D::Backend {
    explicit Backend(const Layers2D& layers) : listener(layers) {}
    ContactListener2D listener;
    std::unique_ptr<b2World> world;
    b2Body* ground = nullptr;  // for joints anchored to the world; made on first use
    ContactTracker tracker;
    ContactDispatcher dispatcher{tracker};
    TriggerOverlaps triggers;
};

namespace phys {

inline b2Body* box(BackendBody2D* h) { return reinterpret_cast<b2Body*>(h); }
inline b2Fixture* box(BackendFixture2D* h) { return reinterpret_cast<b2Fixture*>(h); }
inline b2Joint* box(BackendJoint2D* h) { return reinterpret_cast<b2Joint*>(h); }
inline BackendBody2D* handle(b2Body* b) { return reinterpret_cast<BackendBody2D*>(b); }
inline BackendFixture2D* handle(b2Fixture* f) { return reinterpret_cast<BackendFixture2D*>(f); }
inline BackendJoint2D* handle(b2Joint* j) { return reinterpret_cast<BackendJoint2D*>(j); }

// A collider's fixtures as Box2D's, for looping over.
inline auto boxed(const std::vector<BackendFixture2D*>& fixtures) {
    return fixtures | std::views::transform([](BackendFixture2D* h) { return box(h); });
}

inline b2World& box(PhysicsWorld2D& w) { return *w.backend().world; }
inline const b2World& box(const PhysicsWorld2D& w) { return *w.backend().world; }

}  // namespace phys
}  // namespace fo
