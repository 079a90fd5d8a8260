// The hurdle runner's scene: two mirrored lanes against the screen's ends (red's at the
// bottom, blue's at the top), each with its scrolling floor and ceiling, its runner, its
// count and its touch zone (its half of the screen); the spawner at the right with the
// hurdle templates and the scrolling parent the hurdles ride on; the computer's look-ahead
// zone in the blue lane.
#pragma once

#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"

namespace fo::game {

void buildLevel25(GameObject& root);
SpriteRecipe drawLevel25();

}  // namespace fo::game
