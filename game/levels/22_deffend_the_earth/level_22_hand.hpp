// A side's shield arm: an arc round the planet that turns rotationSpeed degrees a frame
// while one of its turn buttons (or the matching key) is held, and stands still while both
// or neither are. A missile entering its trigger is a block for its side.
#pragma once

#include <string>

#include "engine/physics2d/collision_listener2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "game/kit/side_keys.hpp"
#include "game/levels/22_deffend_the_earth/turn_button.hpp"

namespace fo::game {

class Level_22;

class Level_22_Hand : public Component, public CollisionListener2D {
public:
    bool isRedHand = true;
    Handle<Level_22> level;
    Handle<Rigidbody2D> _rb;
    float rotationSpeed = 15;
    // Counter-clockwise and clockwise.
    Handle<TurnButton> leftTrigger, rightTrigger;
    bool canMove = false;
    int missleBlockCount = 0;
    // Degrees turned this frame (counter-clockwise positive).
    float rotationChange = 0;
    // The turn at the start of a match.
    float startRotation = 0;

    // Play starts: no blocks, free to turn, no turn pending.
    void Init();
    // Back to the start of a match, not yet free to turn.
    void ResetHand();
    // Shows or hides the two turn buttons.
    void SetEnable(bool on);
    float rotation() const;
    void setRotation(float degrees);

    void update() override;
    void onTriggerEnter2D(Collider2D& other) override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_22_Hand"; }

private:
    // The button on the screen's left, as its side looks at it, for the left key.
    TurnButton* screenLeft() const;
    TurnButton* screenRight() const;
    SideKeys keys_;
};

}  // namespace fo::game
