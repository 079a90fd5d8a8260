// The nail hammering's scene builder and its picture for the list and the mode panel.
#pragma once

#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"

namespace fo::game {

void buildLevel17(GameObject& root);
SpriteRecipe drawLevel17();

}  // namespace fo::game
