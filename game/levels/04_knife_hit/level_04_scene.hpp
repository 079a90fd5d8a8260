// The knife throw's scene: the turning log in the middle with its obstacle knives, each
// side's spawner, knife template, throw button, dots and count, and the computer.
#pragma once

#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"

namespace fo::game {

void buildLevel04(GameObject& root);
SpriteRecipe drawLevel04();

}  // namespace fo::game
