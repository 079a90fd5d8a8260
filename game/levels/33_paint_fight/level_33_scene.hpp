// The paint-roller territory scene: the floor and its paint surface, the edges, the two
// rollers, the power-up spawner and its template, each side's share and the timer, the
// joysticks, the rolling sounds and the computer; and the game's picture for the list.
#pragma once

#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"

namespace fo::game {

void buildLevel33(GameObject& root);
SpriteRecipe drawLevel33();

}  // namespace fo::game
