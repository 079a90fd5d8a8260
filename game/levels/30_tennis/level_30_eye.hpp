// A player's eyes (and the peak of its cap, which leans the other way) follow the ball along
// the court, a little and smoothly.
#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace fo::game {

class Level_30;

class Level_30_Eye : public Component {
public:
    bool isHat = false;
    Handle<Level_30> level;
    Handle<GameObject> ball;  // the ball's object, taken when the eye starts
    // The eye's rest place; it moves up to 0.15 either way along x from there.
    float restX = 0;

    void start() override;
    void update() override;
    std::string typeName() const override { return "Level_30_Eye"; }
};

}  // namespace fo::game
