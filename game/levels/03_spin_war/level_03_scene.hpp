// Builds the spinner battle under its root object: the round arena with its "Boundary" ring,
// the centre point idle tops drift to, the two tops (each a solid "Spinner" circle with a
// trigger round it, a spinning look and a trail), each side's score at its own end, each
// side's joystick in its own band of the screen, the computer opponent and the sounds. Also
// the small picture of the mode choice.
#pragma once

#include "engine/core/math.hpp"
#include "engine/render/sprite.hpp"

namespace fo {
class GameObject;
}

namespace fo::game {

void buildLevel03(GameObject& root);
SpriteRecipe drawLevel03();

// The arena's scene values, for tests that set up a position.
namespace spin_arena {
inline constexpr float kCamSize = 5;
inline constexpr float kArenaRadius = 2.4f;
inline constexpr float kBoundaryRadius = 2.5f;  // the ring a top is out on touching
inline constexpr float kTopRadius = 0.4f;
inline constexpr Vec2 kRedStart{0, -1.5f}, kBlueStart{0, 1.5f};
inline constexpr float kMovementSpeed = 300;
inline constexpr float kIdleMovementSpeed = 25;
// Each side's band, in canvas units: the joystick's zone at its own end.
inline constexpr float kStickZoneWidth = 640, kStickZoneHeight = 400;
}  // namespace spin_arena

}  // namespace fo::game
