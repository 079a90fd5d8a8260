// Builds the minefield arena under its root object: the ground, the "Boundary" walls at the
// view's edges (the camera fit places them), the 3 x 3 board of stone tiles with their mines
// and blasts, the two runners (red below the board, blue above, its picture turned to face
// the top end), each side's joystick in its own corner, the computer opponent and the
// explosion's sound. Also the small picture of the mode choice.
#pragma once

#include "engine/core/math.hpp"
#include "engine/render/sprite.hpp"

namespace fo {
class GameObject;
}

namespace fo::game {

void buildLevel20(GameObject& root);
SpriteRecipe drawLevel20();

// The arena's scene values, for tests that set up a position.
namespace minefield {
inline constexpr float kCamSize = 5;
inline constexpr int kRows = 3, kColumns = 3;
inline constexpr float kSpacing = 1.5f;
inline constexpr float kTileSize = 1.4f;
inline constexpr float kRunnerRadius = 0.3f;
inline constexpr Vec2 kRedStart{0, -3.5f}, kBlueStart{0, 3.5f};
inline constexpr float kWallThickness = 0.6f;
// The computer's stop distance.
inline constexpr float kStopError = 0.1f;
// Each joystick's zone at its own corner, canvas units.
inline constexpr float kStickZone = 400;
}  // namespace minefield

}  // namespace fo::game
