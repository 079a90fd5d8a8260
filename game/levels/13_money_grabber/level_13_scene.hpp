// The money grab's scene: the felt table with its spawn mat and its four walls (put at the
// screen's edges by the camera fit), each side's end (a counter across the table with the
// side's safe set into it), the totals on the game's overlay, the spawner with the coin,
// banknote and line templates, each side's key hand, and the computer.
#pragma once

#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"

namespace fo::game {

// The physics layer of the money's colliders: the only one a touch looks for.
inline constexpr int kMoneyLayer = 14;

void buildLevel13(GameObject& root);
SpriteRecipe drawLevel13();

}  // namespace fo::game
