// A gentle, endless swell of an object's scale: the glow round a die to roll and the ring
// round a token that may move. It runs from the frame clock while its object is shown, so
// nothing needs restarting after a new match stopped every tween.
#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace fo::game {

class Level_26_Pulse : public Component {
public:
    float period = 0.8f;   // seconds per swell
    float amount = 0.12f;  // largest growth, as a share of the object's size

    void update() override;
    std::string typeName() const override { return "Level_26_Pulse"; }
};

}  // namespace fo::game
