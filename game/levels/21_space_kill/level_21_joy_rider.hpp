// A jetpack rider. It stays where it is across the lane while the scenery scrolls past and
// only rises and falls: a finger held on its side's touch zone (or the side's button key
// held down) fires the jetpack every physics step, which sets the rider climbing; letting go
// lets it fall under its own gravity (turned round for blue, whose lane is upside down). It
// stops climbing once its ceiling is within reach of a short look along the thrust.
// Against the computer the blue rider takes no finger and no key: the computer thrusts it.
//
// Taking a coin scores +1, hitting an obstacle or rocket -5, and neither counts once the
// match is decided.
#pragma once

#include <cstdint>
#include <string>

#include "engine/harness/services.hpp"
#include "engine/physics2d/collision_listener2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "game/kit/side_keys.hpp"

namespace fo::game {

class Level_21;

class Level_21_JoyRider : public Component, public CollisionListener2D {
public:
    bool isRed = true;
    Handle<Level_21> level;
    Handle<Rigidbody2D> _rb;
    Handle<Collider2D> _collider;
    // The flame, shown while the side fires.
    Handle<GameObject> _fireTrail;
    // The hit mark, switched off and on to play again when the rider hits an obstacle.
    Handle<GameObject> _coinAnimator;
    // The layers of the red and the blue touch zone, and what stops the rider rising.
    uint32_t redLayer = 0, blueLayer = 0;
    uint32_t ceilingLayer = 0;
    float jumpForce = 2;
    float raycastDistance = 0.6f;
    // Where the rider rests when a match begins.
    Vec3 startPosition;

    // The side's finger or key is firing now.
    bool isFiring() const { return firing_; }
    // Thrust steps taken this match (the computer's included), for the dump and tests.
    int thrusts = 0;

    // One thrust step: climbing at jumpForce along the thrust, or held still under the ceiling.
    void AddVelocity();
    // Shows the flame and sounds the jetpack (when sound is on) as firing starts; both stop
    // as it ends.
    void EnableFire(bool on);
    void EnableCollider();
    // Back on its floor at rest, firing nothing, for a new match.
    void ResetForMatch();

    void update() override;
    void fixedUpdate() override;
    void onTriggerEnter2D(Collider2D& other) override;
    void onCollisionEnter2D(const Collision2D& collision) override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_21_JoyRider"; }

private:
    // A finger of this side on its zone, or its button held.
    bool sideHolds();
    Vec2 thrustDirection() const { return isRed ? Vec2{0, 1} : Vec2{0, -1}; }
    bool firing_ = false;
    SideKeys keys_;
};

}  // namespace fo::game
