// The bowling hall's scene builder: the two lanes in one place (each with its ball, its ten
// pins, its bed, gutters, walls and pit), the hall round them, the aim arrow, the keys, the
// computer and the canvas with the swipe area, the scores and the turn plate. And the
// game's picture for the list and the mode panel.
#pragma once

#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"

namespace fo::game {

void buildLevel32(GameObject& root);
SpriteRecipe drawLevel32();

}  // namespace fo::game
