// The ball in flight. Its body is dynamic, so the keeper's collider can stop it: every
// physics step sets its velocity toward where a straight, even 0.5 s flight from the spot
// to the aim point would be now. At its first touch of the keeper it stops and is driven
// no more, so a saved ball stays saved. Between kicks its collider is off and it is moved
// back to the spot by its transform.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/physics2d/collision_listener2d.hpp"

namespace fo {
class Rigidbody2D;
class Collider2D;
}  // namespace fo

namespace fo::game {

class Level_12_Ball : public Component, public CollisionListener2D {
public:
    Handle<Rigidbody2D> rb;
    Handle<Collider2D> bodyCollider;  // the physics collider, apart from the swipe trigger
    std::string keeperTag = "Keeper";

    // Flies from where it lies to `to` in `duration` seconds of game time.
    void Fly(Vec3 to, float duration);
    // Still, not driven, collider off.
    void Rest();
    void setColliderOn(bool on);

    bool driven() const { return driven_; }
    bool stoppedByKeeper() const { return stopped_; }

    void fixedUpdate() override;
    void onCollisionEnter2D(const Collision2D& c) override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_12_Ball"; }

private:
    Vec2 from_, to_;
    float duration_ = 0.5f;
    float elapsed_ = 0;
    bool driven_ = false;
    bool stopped_ = false;
};

}  // namespace fo::game
