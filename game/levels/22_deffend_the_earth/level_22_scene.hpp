// The planet defence scene: space, the planet and its launcher, the two shield arms, each
// side's turn buttons and count, and the computer; and the game's picture for the list.
#pragma once

#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"

namespace fo::game {

void buildLevel22(GameObject& root);
SpriteRecipe drawLevel22();

}  // namespace fo::game
