// A ball in the dragons' arena. It keeps a constant speed along its own direction: every
// physics step its velocity is set from them, and at a wall, a dragon or another ball the
// ball turns itself (the physics only keeps it out of them). Red balls start from the left
// spawn point heading right, blue ones from the right heading left, a little up or down.
// Once a dragon swallows it, it stops at once and is carried into the mouth.
#pragma once

#include <string>

#include "engine/physics2d/physics2d.hpp"

namespace fo::game {

class Level_31_Ball : public Component, public CollisionListener2D {
public:
    bool isRed = true;
    Handle<Rigidbody2D> rb;
    // Heading; unit length after the first turn (the first leg is not normalised).
    Vec2 direction;
    // The class's own speed until the ball starts, when the arena's takes over.
    float speed = 5;
    float startSpeed = 7;
    // Swallowed: it stands still until it is gone.
    bool isHit = false;
    // Turns taken at surfaces, for tests and the dump.
    int turns = 0;

    void start() override;
    void fixedUpdate() override;
    // A surface met, or still touched while heading into it: the ball turns away from it.
    void onCollisionEnter2D(const Collision2D& collision) override;
    void onCollisionStay2D(const Collision2D& collision) override;

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_31_Ball"; }

private:
    void turnAt(const Collision2D& collision);
    void applyVelocity();
};

}  // namespace fo::game
