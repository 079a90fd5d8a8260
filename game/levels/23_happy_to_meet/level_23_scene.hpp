// Builds air hockey under its root object: the table (ice, markings, side rails tagged
// "Boundary" with a trigger twin each, open ends), the end lines the forecasts aim at, the
// two touch zones, the two paddles, the puck with its trail, each side's goal count at its
// own end, the computer opponent and the sounds. Also the small picture of the mode choice.
#pragma once

#include "engine/core/math.hpp"
#include "engine/render/sprite.hpp"

namespace fo {
class GameObject;
}

namespace fo::game {

void buildLevel23(GameObject& root);
SpriteRecipe drawLevel23();

// The table's scene values, for tests that set up a position.
namespace hockey_table {
// The table ends a unit and a half inside the view on a 9:16 screen: room for each side's count
// at its own end and, at red's, the in-game buttons.
inline constexpr float kCamSize = 9;
inline constexpr float kWallX = 4.3f;       // the rails' inner faces
inline constexpr float kEndY = 7.5f;        // the end lines: past one is a goal
inline constexpr float kPaddleRadius = 0.55f;
inline constexpr float kPaddleRing = 0.75f;  // the "Paddle" trigger round each paddle
inline constexpr float kBallRadius = 0.3f;
inline constexpr Vec2 kRedMin{-3.75f, -7}, kRedMax{3.75f, -0.7f};
inline constexpr Vec2 kBlueMin{-3.75f, 0.7f}, kBlueMax{3.75f, 7};
inline constexpr Vec2 kRedStart{0, -5.5f}, kBlueStart{0, 5.5f};
// Physics layers of the pieces only queries look for.
inline constexpr int kRedZoneLayer = 24, kBlueZoneLayer = 25, kRedWallLayer = 26, kBlueWallLayer = 27;
}  // namespace hockey_table

}  // namespace fo::game
