// A missile in flight: the first child of its carrier, which is turned to the direction it
// comes from. It flies in a straight line to the planet's centre at the speed it was given
// and stops there; the carrier stays active until the missile explodes.
#pragma once

#include <string>

#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"

namespace fo::game {

class Level_22_Missile : public Component {
public:
    Handle<Rigidbody2D> body;
    Handle<Collider2D> hitbox;
    float flightTime = 0;
    float flown = 0;

    // Sends it inward from where it stands at `speed`.
    void launch(float distance, float speed);
    void stopFlight();
    bool flying() const { return flying_; }

    void fixedUpdate() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_22_Missile"; }

private:
    bool flying_ = false;
};

}  // namespace fo::game
