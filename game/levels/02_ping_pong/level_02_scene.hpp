// Builds table tennis under its root object: the floor, the table with its lines and net,
// each side's zone and bat, the ball with its shadow, trail and sparks, the end lines the
// returns are aimed at, each side's score at its own end, the computer and the scene
// values. Also the small picture of the mode choice.
#pragma once

#include "engine/render/sprite.hpp"

namespace fo {
class GameObject;
}

namespace fo::game {

void buildLevel02(GameObject& root);
SpriteRecipe drawLevel02();

// The table's scene values, for tests that set up a rally.
namespace ping_pong_table {
inline constexpr float kCamSize = 17;
inline constexpr float kHalfWidth = 9;     // the table's drawn width: the scoring width
inline constexpr float kEndLineY = 13;     // where the returns are aimed
inline constexpr float kBatRadius = 1.5f;
inline constexpr float kBallRadius = 0.4f;
inline constexpr float kBallSpeed = 10;
inline constexpr float kBallMaxSpeed = 20;
// The bats' centres stay this far from the sides and from the net.
inline constexpr float kBatReachX = 8;
inline constexpr float kBatNearNet = 3.5f;
inline constexpr float kBatStartY = 10;
// Physics layers: each end line and each zone on its own.
inline constexpr int kRedWallLayer = 24;
inline constexpr int kBlueWallLayer = 25;
inline constexpr int kRedZoneLayer = 26;
inline constexpr int kBlueZoneLayer = 27;
}  // namespace ping_pong_table

}  // namespace fo::game
