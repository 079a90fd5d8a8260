// The dragon feeding's scene: the arena floor and its four walls (put at the screen's edges
// by the camera fit), each side's end with its nest, dragon, count and bite button, the two
// spawn points with the ball templates, and the computer.
#pragma once

#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"

namespace fo::game {

void buildLevel31(GameObject& root);
SpriteRecipe drawLevel31();

}  // namespace fo::game
