// The fleet battle's scene: both grids, both fleets and their panels, the cannons, the
// counters and the keys; and its picture for the list and the mode panel.
#pragma once

#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"

namespace fo::game {

void buildLevel01(GameObject& root);
SpriteRecipe drawLevel01();

}  // namespace fo::game
