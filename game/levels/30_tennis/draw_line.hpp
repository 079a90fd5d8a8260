// The computer's lookout, on the ball: every frame a ray from the ball along its heading
// finds the strip at the blue player's line, and `lastHitPoint` is where the ball's path
// will cross it (bounces not foreseen). Zero means nothing ahead: the ball heads the other
// way, has no heading yet, or its path leaves the court first.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace fo::game {

class Level_30_Ball;

class Draw_Line : public Component {
public:
    Handle<Level_30_Ball> ball;
    uint32_t triggerLayer = 0;
    Vec2 lastHitPoint;

    void update() override;
    // One look along the ball's heading.
    void Look();
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Draw_Line"; }
};

}  // namespace fo::game
