// Both sides' keys and pads, for the side whose ball is live: left and right turn the aim
// (left is the screen's left for both), the button held draws the throw back, harder the
// longer it is held, and letting it go throws, through the same call a swipe makes. The
// arrow on the lane shows the throw a finger's swipe or the keys would make. The computer's
// side takes no keys.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "game/kit/side_keys.hpp"

namespace fo::game {

class Level_32;
class Level_32_BallPlayer;

class Level_32_Keys : public Component {
public:
    static constexpr float kTurnSpeed = 35;  // degrees of aim a second
    static constexpr float kMaxAim = 40;     // either side of straight down the lane
    static constexpr float kDrawSpeed = 450;  // swipe pixels a second the held button adds
    static constexpr float kStartOff = 12;    // the most the aim starts off straight

    Handle<Level_32> level;
    Handle<GameObject> aimArrow;
    float aimDeg = 0;
    bool drawing = false;
    float pull = 0;  // the swipe's length the keys would throw with, in pixels

    void update() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_32_Keys"; }

private:
    void play(Level_32_BallPlayer& ball, SideKeys& keys);
    void showAim(Level_32_BallPlayer& ball, Vec2 swipe);
    void hideAim();

    SideKeys red_{true}, blue_{false};
    Handle<Component> lastBall_;
    uint64_t generation_ = 0;
    bool aiming_ = false;
};

}  // namespace fo::game
