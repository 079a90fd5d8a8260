// The pieces the arena makes while it is played: bombs and slimes, each built whole on a
// fresh object (the engine does not copy objects, so these builders are the templates),
// and the bombers' animations.
#pragma once

#include <memory>

#include "engine/core/game_object.hpp"
#include "engine/effects/animator_controller.hpp"

namespace fo::game {

class Level_16;
class Level_16_Bomb;
class Level_16_Slime;

// A ticking bomb at `at` (world units) whose fuse ring is drawn in `side`.
Level_16_Bomb* buildBomb(GameObject& parent, Vec2 at, Color side);
// A slime at `at`, its rim in the colour of the bomber it hunts.
Level_16_Slime* buildSlime(GameObject& parent, Vec2 at, bool huntsRed);
// Idle, Run and Die, switched by the triggers of those names; they move the picture
// "Figure" under the animator's object.
std::shared_ptr<const AnimatorController> bomberAnimations();

namespace bomber_order {
// Drawing order, back to front.
inline constexpr int kBackdrop = -20, kFrame = -10, kFloor = 0, kWall = 2, kBrick = 3, kBomb = 4, kBombTop = 5,
                     kFire = 6, kShadow = 7, kSlime = 8, kBomber = 9;
}  // namespace bomber_order

}  // namespace fo::game
