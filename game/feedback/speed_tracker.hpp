// How fast an object moves, for the ball games.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/transform.hpp"

namespace fo::game {

// Measures how fast its object moves, in world units per second, for ball games that give
// a struck ball the striker's speed. A frame of zero length (an ad pause) keeps the last
// speed rather than dividing by zero.
class SpeedTracker : public Component {
public:
    Vec2 lastPosition;
    float speed = 0;

    float GetSpeed() const { return speed; }
    void start() override { lastPosition = transform().position2D(); }
    void update() override;
    void inspect(Inspector& out) const override { out.field("speed", speed); }
    std::string typeName() const override { return "SpeedTracker"; }
};

}  // namespace fo::game
