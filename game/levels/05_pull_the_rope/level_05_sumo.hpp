// One puller of the rope, seen from above. The component sits on the figure, a child of the
// puller's body object (`myTransform`), whose position and rigid body are the puller's.
// Every tap heaves the body away from the other side with a fixed impulse and the figure
// switches between reaching along the rope and leaning back on it. A puller dragged over
// its own limit line, on the mud side, loses the bout; the winner's confetti shows until
// the next bout.
#pragma once

#include <string>

#include "game/kit/tap_duel/tap_duelist.hpp"

namespace fo::game {

class Level_05_Sumo : public TapDuelist {
public:
    static constexpr float kImpulseFactor = 25;
    // The two poses, in the figure's own units (its +y points along the rope): arms reaching
    // with the body upright, or arms drawn in with the body leaning forward into the heave.
    static constexpr float kArmsReachY = 0.25f, kArmsInY = 0;
    static constexpr float kBodyUprightY = 0, kBodyLeanY = 0.1f;

    // Scene values, set by the builder.
    Handle<GameObject> body;
    Handle<ParticleSystem> winParticles;

    std::string typeName() const override { return "Level_05_Sumo"; }

protected:
    float impulseFactor() const override { return kImpulseFactor; }
    void strikePose() override;
    // The dust kicked up behind the boots.
    void onShove() override;
    void onBoutWon() override;
    // The reaching pose, the confetti put away.
    void onReadied() override;
    // The figure stands on the puller's body object.
    GameObject* defaultBody() const override { return gameObject().parent(); }

private:
    void setPose(float armsY, float bodyY);
};

}  // namespace fo::game
