// One thrown knife. It waits at its side's spawner touching nothing until it is thrown;
// its first contact decides it: the log takes it (it sticks, turns with the log and
// scores), a knife throws it back (it is lost). Anything else, no contact within a couple
// of seconds, or leaving the view also loses it, so its side always gets its next knife.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/physics2d/collision2d.hpp"
#include "engine/physics2d/collision_listener2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/physics2d/shape_colliders2d.hpp"

namespace fo::game {

class Level_04;

class Level_04_Knife : public Component, public CollisionListener2D {
public:
    bool isRed = true;
    Vec2 throwForce{0, 20};  // an impulse; downward for blue
    // True until the knife's first contact.
    bool isActive = true;
    Handle<Rigidbody2D> rb;
    Handle<BoxCollider2D> knifeCollider;
    Handle<Level_04> level;
    // The collider a stuck knife keeps: its handle and the blade left outside the log.
    Vec2 offset{0, -0.15f};
    Vec2 size{0.25f, 0.7f};
    // How deep the point goes into the log.
    float embed = 0.3f;

    void Throw();
    bool thrown() const { return thrown_; }
    bool stuck() const { return stuck_; }
    // Thrown and not yet decided.
    bool inFlight() const { return thrown_ && isActive; }
    // Out of play for good, wherever it is: the log change carries it off.
    void Retire();
    // Struck a knife: thrown back and lost.
    void Clash();

    void awake() override;
    void update() override;
    void onCollisionEnter2D(const Collision2D& c) override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_04_Knife"; }

private:
    void stickInto(const Collision2D& c);
    void bounceOff(const Collision2D& c);
    // Lost without a clash (a miss): the same end as a clash, without its sound.
    void lose();
    void fallAway(float vx);
    bool outOfView() const;

    bool thrown_ = false;
    bool stuck_ = false;
};

}  // namespace fo::game
