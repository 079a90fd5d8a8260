// Box2D's callbacks land here and are only written down: nothing may change the b2World
// while it steps, and game callbacks may do anything. The same object filters new pairs by
// the layer matrix (Box2D's own filter bits stop at 16 layers; ours go to 32).
#pragma once

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace fo {

class Collider2D;
class Layers2D;

struct ContactEvent {
    enum class Kind : uint8_t { Begin, End };
    Kind kind = Kind::Begin;
    bool sensor = false;
    Handle<Collider2D> a, b;  // the colliders of Box2D's fixture A and fixture B
    // Filled for a begin between solid shapes; the normal points from a into b.
    uint8_t pointCount = 0;
    std::array<Vec2, 2> points{};
    std::array<float, 2> separations{};
    Vec2 normal;
    Vec2 relativeVelocity;  // b's velocity minus a's at the first point
};

class ContactListener2D : public b2ContactListener, public b2ContactFilter {
public:
    explicit ContactListener2D(const Layers2D& layers) : layers_(layers) { events_.reserve(256); }

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    std::vector<ContactEvent>& events() { return events_; }
    // Drops what is waiting about a collider that left the world.
    void purge(const Collider2D& collider);
    void clear() { events_.clear(); }

private:
    const Layers2D& layers_;
    std::vector<ContactEvent> events_;
};

// The collider a fixture belongs to (every fixture we make carries one).
inline Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

}  // namespace fo
