// Builds the penalty shoot-out under its root object: the pitch and its markings, the goal
// with its net, the five aim points and the keeper's dives, the keeper (both looks) inside
// its swipe area, the ball with its trail and its own swipe zone, the key aim marker, each
// side's goal count at its own end of the screen, the computer and the sounds. Also the
// small picture of the mode choice.
#pragma once

#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"

namespace fo::game {

// The pitch's scene values, for tests that set up a kick. The pitch is centred on the origin
// so it reads the same turned.
namespace penalty_pitch {
inline constexpr float kCamSize = 10;
inline constexpr Vec2 kSpot{0, -6};
inline constexpr float kGoalLineY = 7, kPostX = 3.4f;
inline constexpr float kAimY = 7.2f;
inline constexpr float kAimX[5] = {0, -2.3f, 2.3f, -4.7f, 4.7f};
inline constexpr Vec2 kKeeperMiddle{0, 6};
inline constexpr float kDiveX[2] = {-2.3f, 2.3f};
inline constexpr Vec2 kKeeperBox{1.6f, 0.8f};
inline constexpr float kBallRadius = 0.3f, kBallZone = 1.2f;
}  // namespace penalty_pitch

void buildLevel12(GameObject& root);
SpriteRecipe drawLevel12();

}  // namespace fo::game
