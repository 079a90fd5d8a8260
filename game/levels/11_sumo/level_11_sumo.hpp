// One sumo wrestler of the push duel, seen from above: a round body on a 2D rigid body that
// every tap shoves toward the other wrestler, one pushing arm that strikes a pose on each
// tap, sparks on every bump, and a blinking ring while it stands in the other side's half.
// A wrestler pushed past its own limit line loses the bout.
#pragma once

#include <string>

#include "engine/physics2d/collision_listener2d.hpp"
#include "game/kit/tap_duel/tap_duelist.hpp"

namespace fo::game {

class Level_11_Sumo : public TapDuelist, public CollisionListener2D {
public:
    static constexpr float kImpulseFactor = 300;
    // The pushing arm's two poses: at rest, and thrust (a hair further back, turned 30
    // degrees about its own length so it reads as a shove).
    static constexpr float kArmRestY = -0.5f, kArmPushY = -0.51f, kArmPushTurn = 30;
    static constexpr float kButtonPulseScale = 1.1f, kButtonPulseSeconds = 0.05f;

    // Scene values, set by the builder.
    Handle<GameObject> myBtn;       // this side's tap button
    Handle<GameObject> blinkAnim;   // shown while standing in the other half
    Handle<GameObject> bodySprite;  // squashes forward on a shove (looks only)

    void update() override;
    void onCollisionEnter2D(const Collision2D& c) override;
    std::string typeName() const override { return "Level_11_Sumo"; }

protected:
    float impulseFactor() const override { return kImpulseFactor; }
    void strikePose() override;
    // The button pulses and the body squashes forward.
    void onShove() override;
    // Arm at rest, looks at their size, marker hidden.
    void onReadied() override;
};

}  // namespace fo::game
