// Builds the tank duel under its root object: the ground with each side's start pad, the
// four "Boundary" walls just outside the view (the camera fit places them; each carries its
// rim and, at the two ends, that side's hit points), the "Obstacle" blocks, the two tanks
// (a "Tank" circle with a hull, a turret, a muzzle and smoke), the shell template, each
// side's drive and gun joysticks at its own end, the computer opponent and the sounds. Also
// the small picture of the mode choice.
#pragma once

#include "engine/core/math.hpp"
#include "engine/render/sprite.hpp"

namespace fo {
class GameObject;
}

namespace fo::game {

void buildLevel14(GameObject& root);
SpriteRecipe drawLevel14();

// The arena's scene values, for tests that set up a position.
namespace tank_arena {
inline constexpr float kCamSize = 5;
inline constexpr Vec2 kRedStart{0, -3.8f}, kBlueStart{0, 3.8f};
inline constexpr float kTankRadius = 0.45f;
inline constexpr float kShellRadius = 0.1f;
// The muzzle and the aim point in front of it, along the barrel from the turret's centre.
inline constexpr float kMuzzle = 0.8f, kAimAhead = 1.3f;
inline constexpr float kWallThickness = 0.6f;
inline constexpr Vec2 kCentreBlock{0, 0}, kCentreBlockSize{1.6f, 0.5f};
inline constexpr Vec2 kLeftCrate{-1.6f, 1.8f}, kRightCrate{1.6f, -1.8f};
inline constexpr float kCrateSize = 0.8f;
inline constexpr float kStartCooldown = 0.2f;
// Each stick's zone at its own corner, canvas units.
inline constexpr float kStickZone = 360;
}  // namespace tank_arena

}  // namespace fo::game
